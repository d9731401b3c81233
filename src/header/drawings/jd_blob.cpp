// The older blob marked "JD": little-endian, with coordinates as parts of the image size.

#include <array>

#include "header/drawings/blob.h"

namespace odentra {
namespace {

constexpr std::string_view kMagic = "JD";
constexpr size_t kMagicOffset = 4;
constexpr size_t kColourSize = 3;
// A coordinate of 16,384 lies on the far edge: in an image 1,000 wide, 8,192 becomes 500. Negative
// values lie outside the image.
constexpr double kUnitsPerImage = 16384;
constexpr double kUnitsPerMillimetre = 10;
constexpr double kUnitsPerRadian = 10000;

constexpr uint32_t kTableColourFlag = 0x02000000;
constexpr std::array<uint32_t, 16> kColours{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// The style bits; the first has a meaning of its own for each kind.
constexpr uint8_t kUnmirroredText = 1;
constexpr uint8_t kVerticalText = 2;
constexpr uint8_t kArrowHead = 1;
constexpr uint8_t kFilledShape = 1;

enum class Kind : uint8_t {
    Text = 1,
    Segment = 2,
    Rectangle = 3,
    Ellipse = 4,
    Implant = 5,
    SecondEllipse = 8,
};

// Reads the blob from front to back: mark, colour table, fonts, objects. The fields of an object
// are read without a check in between; `Add` asks once at the end, so an object that is cut off is
// not stored, while those before it stay.
class JdReader {
public:
    JdReader(ByteSpan blob, CDrawingStore& store) : in_{blob}, store_{store} {}

    bool Read(std::vector<DrawingFont>& fonts) {
        in_.Seek(kMagicOffset + kMagic.size());
        in_.Skip(in_.Read<uint16_t>() * kColourSize);  // Objects use the fixed colours instead.
        ReadFonts(fonts);
        for (int left = in_.Read<uint16_t>(); left > 0 && in_.Ok(); --left) ReadObject();
        return in_.Ok();
    }

private:
    void ReadFonts(std::vector<DrawingFont>& fonts) {
        // Collected apart, so that a damaged or empty font list leaves the store's fonts as they
        // are.
        std::vector<DrawingFont> stored;
        for (int left = in_.Read<uint16_t>(); left > 0 && in_.Ok(); --left) {
            // Braces make the reads run from left to right, which is their order in the blob;
            // parentheses would not guarantee it. `ReadPoint` and the point lists rely on the same
            // rule.
            stored.push_back(
                {in_.Read<int16_t>(), in_.Read<int16_t>(), in_.ReadText(in_.Read<uint8_t>())});
        }
        if (in_.Ok() && !stored.empty()) fonts = std::move(stored);
    }

    void ReadObject() {
        switch (Kind{in_.Read<uint8_t>()}) {
            case Kind::Text: return ReadText();
            case Kind::Segment: return ReadShape(DrawingType::Segment);
            case Kind::Rectangle: return ReadShape(DrawingType::Rectangle);
            case Kind::Ellipse:
            case Kind::SecondEllipse: return ReadShape(DrawingType::Ellipse);
            case Kind::Implant: return ReadImplant();
        }
        // Without a known kind the object's length is unknown too, so the next one cannot be found
        // and reading ends.
        in_.Fail();
    }

    void ReadText() {
        SDrawingRecord record;
        record.type = DrawingType::Text;
        record.text = AsText(in_.Take(in_.Read<uint8_t>()));
        record.points = {ReadPoint()};
        const auto colourIndex = in_.Read<uint8_t>();
        record.textFlag = in_.Read<uint8_t>();
        const auto style = in_.Read<uint8_t>();
        // The bit marks text that is not mirrored: style 0 gives mirrored horizontal text, style 3
        // unmirrored vertical text.
        record.textMirrored = (style & kUnmirroredText) == 0;
        record.textVertical = (style & kVerticalText) != 0;
        AddInColour(record, colourIndex);
    }

    void ReadShape(DrawingType type) {
        SDrawingRecord record;
        record.type = type;
        record.points = {ReadPoint(), ReadPoint()};
        record.penWidth = in_.Read<int16_t>();
        const auto colourIndex = in_.Read<uint8_t>();
        const auto style = in_.Read<uint8_t>();
        if (type != DrawingType::Segment) {
            record.hollow = style & kFilledShape ? kFilled : kOutlined;
        } else if (style & kArrowHead) {
            // Set before `Add`, which makes the id from the type.
            record.type = DrawingType::Arrow;
        }
        AddInColour(record, colourIndex);
    }

    void ReadImplant() {
        SDrawingRecord record;
        record.type = DrawingType::Implant;
        record.points = {ReadPoint()};
        // A stored 45 becomes 4.5 mm, and an angle of 15,708 becomes 1.5708 radians, about a
        // quarter turn. An implant has no colour byte, so it goes straight to `Add`.
        record.implantWidth = in_.Read<int16_t>() / kUnitsPerMillimetre;
        record.implantLength = in_.Read<int16_t>() / kUnitsPerMillimetre;
        record.implantAngle = in_.Read<int16_t>() / kUnitsPerRadian;
        Add(record);
    }

    DrawingPoint ReadPoint() {
        return {in_.Read<int16_t>() / kUnitsPerImage * store_.width,
                in_.Read<int16_t>() / kUnitsPerImage * store_.height};
    }

    // An object of an unknown colour is dropped.
    void AddInColour(SDrawingRecord& record, size_t colourIndex) {
        // All bytes of the object have been read by now, so the next one still starts in the right
        // place.
        if (colourIndex >= kColours.size()) return;
        record.colour = kTableColourFlag | kColours[colourIndex];
        Add(record);
    }

    void Add(SDrawingRecord& record) {
        // Tested before the id is made, so that an object that is cut off uses up no serial
        // number.
        if (!in_.Ok()) return;
        record.id = store_.NextDrawingId(record.type);
        record.visible = true;
        // The result can be ignored: adding is refused only for a spline with too few tags, and
        // this reader makes no splines.
        store_.UpdateDrawing(DrawingUpdate::Add, record);
    }

    ByteReader in_;
    CDrawingStore& store_;
};

}  // namespace

bool IsJdBlob(ByteSpan blob) {
    ByteReader in{blob};
    return in.Seek(kMagicOffset) && AsText(in.Take(kMagic.size())) == kMagic;
}

bool ReadJdBlob(ByteSpan blob, CDrawingStore& store, std::vector<DrawingFont>& fonts) {
    return JdReader{blob, store}.Read(fonts);
}

}  // namespace odentra
