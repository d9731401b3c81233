// The oldest blob: big-endian measurements, each in the coordinates of the window it was drawn in.

#include <cmath>

#include "header/drawings/blob.h"

namespace odentra {
namespace {

constexpr uint16_t kMagic = 0xDCBA;
// The marker of an object that refers to no other.
constexpr uint8_t kNoReference = 255;
constexpr double kThousand = 1000;

enum class Kind : uint8_t {
    Point = 1,
    Line = 2,
    Polyline = 3,
    Circle = 4,
    Angle = 5,
    FreeHand = 6,
    Perpendicular = 7,
};

DrawingType TypeOf(Kind kind) {
    switch (kind) {
        case Kind::Point: return DrawingType::Point;
        case Kind::Line: return DrawingType::MeasuredLine;
        case Kind::Polyline: return DrawingType::Polyline;
        case Kind::Circle: return DrawingType::Circle;
        case Kind::Angle: return DrawingType::Angle;
        case Kind::FreeHand: return DrawingType::FreeHand;
        case Kind::Perpendicular: return DrawingType::Perpendicular;
    }
    return DrawingType::None;
}

DrawingPoint Rounded(DrawingPoint point) { return {std::round(point.x), std::round(point.y)}; }

class OldestReader {
public:
    OldestReader(ByteSpan blob, CDrawingStore& store) : in_{blob, Endian::Big}, store_{store} {}

    bool Read() {
        in_.Skip(sizeof kMagic);
        for (int left = in_.Read<uint16_t>(); left > 0 && in_.Ok(); --left) ReadObject();
        return in_.Ok();
    }

private:
    void ReadObject() {
        SDrawingRecord record;
        record.type = TypeOf(Kind{in_.Read<uint8_t>()});
        referenceWidth_ = in_.Read<uint16_t>();
        referenceHeight_ = in_.Read<uint16_t>();
        const int count = in_.Read<uint16_t>() >> 2;   // The high 14 bits.
        if (record.type == DrawingType::None) return;  // An unknown kind has no marker.

        // Only a perpendicular line refers to another; an object that says otherwise has no data.
        const auto marker = in_.Read<uint8_t>();
        const bool refers = marker != kNoReference;
        if (refers != (record.type == DrawingType::Perpendicular)) return;
        if (referenceWidth_ == 0 || referenceHeight_ == 0) return in_.Fail();

        ReadGeometry(record, refers ? 1 : count);
        ReadPen(record);
        if (!in_.Ok() || (refers && !IsMeasuredLine(marker))) return;
        if (refers) record.refIndex = marker;
        record.id = store_.NextDrawingId(record.type);
        record.visible = true;
        store_.UpdateDrawing(DrawingUpdate::Add, record);
    }

    void ReadGeometry(SDrawingRecord& record, int count) {
        if (record.type == DrawingType::Circle) return ReadCircle(record, count);
        const bool withFractions = record.type == DrawingType::FreeHand;
        for (int i = 0; i < count && in_.Ok(); ++i) {
            record.points.push_back(Rounded(ReadPoint(withFractions)));
        }
    }

    // The centre counts as the first value; of the radii that follow, the last one holds.
    void ReadCircle(SDrawingRecord& record, int count) {
        record.points = {ReadPoint(false)};
        for (int i = 1; i < count && in_.Ok(); ++i) {
            record.radius = in_.Read<int16_t>();
            record.radius += in_.Read<int16_t>() / kThousand;
            in_.Skip(sizeof(int16_t));
        }
        record.radiusInMillimetres = true;
        record.hollow = kOutlined;
    }

    DrawingPoint ReadPoint(bool withFractions) {
        return {ReadCoordinate(withFractions) * store_.width / referenceWidth_,
                ReadCoordinate(withFractions) * store_.height / referenceHeight_};
    }

    // The whole number before a fraction is the rounded value: from one half on, one too large.
    double ReadCoordinate(bool withFraction) {
        const double whole = in_.Read<int16_t>();
        if (!withFraction) return whole;
        const double fraction = in_.Read<int16_t>() / kThousand;
        return whole + fraction - (fraction >= 0.5 ? 1 : 0);
    }

    void ReadPen(SDrawingRecord& record) {
        record.penWidth = in_.Read<uint8_t>();
        for (const int shift : {0, 8, 16}) record.colour |= uint32_t{in_.Read<uint8_t>()} << shift;
    }

    bool IsMeasuredLine(size_t index) const {
        const std::span<const SDrawingRecord> records = store_.Records();
        return index < records.size() && records[index].type == DrawingType::MeasuredLine;
    }

    ByteReader in_;
    CDrawingStore& store_;
    int referenceWidth_ = 0;
    int referenceHeight_ = 0;
};

}  // namespace

bool IsOldestBlob(ByteSpan blob) {
    return ByteReader{blob, Endian::Big}.Read<uint16_t>() == kMagic;
}

bool ReadOldestBlob(ByteSpan blob, CDrawingStore& store) {
    return OldestReader{blob, store}.Read();
}

}  // namespace odentra
