// The blob that native files carry: little-endian, field by field, without padding.

#include <algorithm>

#include "header/drawings/blob.h"

namespace odentra {
namespace {

constexpr uint16_t kMagic = 0xACDB;
// The head is the total size in 4 bytes, this mark in 2, two reserved bytes and the record count
// in 4, which makes 12. The records follow directly.
constexpr size_t kMagicOffset = 4;
constexpr size_t kCountOffset = 8;
constexpr size_t kHeadSize = 12;
constexpr size_t kPointSize = 2 * sizeof(double);
constexpr size_t kNameSize = 64;
constexpr size_t kMaxTextLength = 9998;

// The parts that later versions added. Nothing in a blob says which of them it has.
struct Gates {
    bool labels;
    bool referenceKinds;
    bool tagNames;

    // With versionCompatible off, all three gates are open; otherwise each asks the store's
    // version. The store must therefore stand at the same gates when a blob is read as when it was
    // written, since one part too many or too few shifts all that follows.
    explicit Gates(const CDrawingStore& store)
        : labels{!store.versionCompatible || store.IsVersionAtLeast16()},
          referenceKinds{!store.versionCompatible || store.IsVersionAtLeast18()},
          tagNames{!store.versionCompatible || store.IsVersionAbove180()} {}
};

// Shared by the writer's filter and ReadText, so that both keep the same limits: lengths of 0 and
// 9999 are refused on either side.
bool IsStorableTextLength(size_t length) { return length >= 1 && length <= kMaxTextLength; }

// A reader stops at any other record, and would lose all that follow it.
bool IsStorable(const SDrawingRecord& record) {
    return !record.points.empty() &&
           (record.type != DrawingType::Text || IsStorableTextLength(record.text.size()));
}

// Takes a writer's place to find the size without writing.
struct ByteCounter {
    size_t size = 0;

    template <typename T>
    void Write(T) {
        size += sizeof(T);
    }
    void Append(std::string_view text) { size += text.size(); }
    void WriteText(std::string_view, size_t width) { size += width; }
};

void WriteFlag(auto& out, bool flag) { out.Write(static_cast<uint8_t>(flag)); }

void WriteSplineTags(auto& out, const SDrawingRecord& record, Gates gates) {
    for (size_t i = 0; i < record.points.size(); ++i) {
        // No count is stored for the tags: there is one for each point, and a missing one is
        // written as 0. All tags come before the first name.
        out.Write(i < record.tags.size() ? record.tags[i] : 0);
    }
    if (!gates.tagNames) return;
    for (size_t i = 0; i < record.points.size(); ++i) {
        out.WriteText(i < record.tagNames.size() ? record.tagNames[i] : LongText{}, kNameSize);
    }
}

void WriteTypeFields(auto& out, const SDrawingRecord& record, Gates gates) {
    switch (record.type) {
        case DrawingType::Implant:
            out.Write(record.implantWidth);
            out.Write(record.implantLength);
            out.Write(record.implantAngle);
            break;
        case DrawingType::Text:
            out.Write(record.textFlag);
            out.Write(static_cast<uint32_t>(record.text.size()));
            out.Append(record.text);
            WriteFlag(out, record.textMirrored);
            WriteFlag(out, record.textVertical);
            break;
        case DrawingType::Circle:
            out.Write(record.radius);
            WriteFlag(out, record.radiusInMillimetres);
            break;
        case DrawingType::Perpendicular:
        case DrawingType::CephPerpendicular:
            out.Write(record.refIndex);
            if (gates.referenceKinds) out.Write(static_cast<int32_t>(record.refKind));
            break;
        case DrawingType::Spline: WriteSplineTags(out, record, gates); break;
        default: break;
    }
}

// ReadRecord takes the same fields in the same order and widths, so the two must change together.
// With labels, a record of one point and no fields of its own takes 22 bytes up to and including
// the point count, 16 for the point, and 64 + 1 + 1 for the label and flags: 104 in all.
void WriteRecord(auto& out, const SDrawingRecord& record, Gates gates) {
    out.Write(static_cast<int32_t>(record.type));
    out.Write(record.id);
    out.Write(record.penWidth);
    out.Write(record.colour);
    out.Write(record.hollow);
    out.Write(static_cast<uint32_t>(record.points.size()));
    for (const DrawingPoint& point : record.points) {
        out.Write(point.x);
        out.Write(point.y);
    }
    if (gates.labels) {
        out.WriteText(record.label, kNameSize);
        WriteFlag(out, record.visible);
        WriteFlag(out, record.landmark);
    }
    WriteTypeFields(out, record, gates);
}

// Serves both ByteCounter and ByteWriter, so the measured size and the written bytes come from the
// same steps.
void WriteRecords(auto& out, const CDrawingStore& store) {
    const Gates gates{store};
    for (const SDrawingRecord& record : store.Records()) {
        if (IsStorable(record)) WriteRecord(out, record, gates);
    }
}

bool ReadFlag(ByteReader& in) { return in.Read<uint8_t>() != 0; }

void ReadPoints(ByteReader& in, SDrawingRecord& record) {
    const auto count = in.Read<uint32_t>();
    // The writer leaves out records without points, so a count of 0 is damage. The check against
    // the bytes that remain has to come before the resize, or a damaged count could ask for
    // gigabytes.
    if (count == 0 || !in.Holds(count, kPointSize)) return in.Fail();
    record.points.resize(count);
    // Values in braces are evaluated from left to right, so x is read before y; function arguments
    // would have no such order.
    for (DrawingPoint& point : record.points) point = {in.Read<double>(), in.Read<double>()};
}

void ReadText(ByteReader& in, SDrawingRecord& record) {
    in.Skip(sizeof record.textFlag);  // Written, but never read back.
    const auto length = in.Read<uint32_t>();
    if (!IsStorableTextLength(length)) return in.Fail();
    record.text = AsText(in.Take(length));
    record.textMirrored = ReadFlag(in);
    record.textVertical = ReadFlag(in);
}

void ReadSplineTags(ByteReader& in, SDrawingRecord& record, Gates gates) {
    // The points must have been read already, as their number is the only count there is. Where
    // the names are not stored, each point still gets an empty one.
    record.tags.resize(record.points.size());
    record.tagNames.resize(record.points.size());
    for (int32_t& tag : record.tags) tag = in.Read<int32_t>();
    if (!gates.tagNames) return;
    for (LongText& name : record.tagNames) name = in.ReadText(kNameSize);
}

void ReadTypeFields(ByteReader& in, SDrawingRecord& record, Gates gates) {
    switch (record.type) {
        case DrawingType::Implant:
            record.implantWidth = in.Read<double>();
            record.implantLength = in.Read<double>();
            record.implantAngle = in.Read<double>();
            break;
        case DrawingType::Text: ReadText(in, record); break;
        case DrawingType::Circle:
            record.radius = in.Read<double>();
            record.radiusInMillimetres = ReadFlag(in);
            break;
        case DrawingType::Perpendicular:
        case DrawingType::CephPerpendicular:
            record.refIndex = in.Read<int32_t>();
            if (gates.referenceKinds) record.refKind = ReferenceKind{in.Read<int32_t>()};
            break;
        case DrawingType::Spline: ReadSplineTags(in, record, gates); break;
        default: break;
    }
}

SDrawingRecord ReadRecord(ByteReader& in, Gates gates) {
    SDrawingRecord record;
    // A number that ReadTypeFields has no case for is kept as it is, and the record is taken to
    // have only the common fields.
    record.type = DrawingType{in.Read<int32_t>()};
    record.id = in.Read<int32_t>();
    record.penWidth = in.Read<int16_t>();
    record.colour = in.Read<uint32_t>();
    record.hollow = in.Read<int32_t>();
    ReadPoints(in, record);
    record.visible = true;  // Versions that do not store the flag could not hide anything.
    if (gates.labels) {
        record.label = in.ReadText(kNameSize);
        record.visible = ReadFlag(in);
        record.landmark = ReadFlag(in);
    }
    ReadTypeFields(in, record, gates);
    return record;
}

}  // namespace

bool IsCurrentBlob(ByteSpan blob) {
    ByteReader in{blob};
    return in.Seek(kMagicOffset) && in.Read<uint16_t>() == kMagic;
}

bool ReadCurrentBlob(ByteSpan blob, CDrawingStore& store) {
    const Gates gates{store};
    ByteReader in{blob};
    in.Seek(kCountOffset);
    for (auto left = in.Read<uint32_t>(); left > 0 && in.Ok(); --left) {
        const SDrawingRecord record = ReadRecord(in, gates);
        // Records added before the damage stay in the store even though the result is then false.
        if (in.Ok()) store.UpdateDrawing(DrawingUpdate::Add, record);
    }
    return in.Ok();
}

size_t MeasureCurrentBlob(const CDrawingStore& store) {
    ByteCounter counter;
    WriteRecords(counter, store);
    // The one-point record of 104 bytes gives 116 here. A store with nothing to write gives 0
    // rather than a bare head of 12.
    return counter.size == 0 ? 0 : kHeadSize + counter.size;
}

Bytes WriteCurrentBlob(const CDrawingStore& store) {
    const std::span<const SDrawingRecord> records = store.Records();
    // The count must use the same test as WriteRecords, or a reader would look for records that
    // are not there.
    const auto count = std::count_if(records.begin(), records.end(), IsStorable);
    if (count == 0) return {};

    constexpr uint16_t kReserved = 0;
    ByteWriter out;
    // The size stands ahead of the records, so a first pass measures them before anything is
    // written.
    out.Write(static_cast<uint32_t>(MeasureCurrentBlob(store))).Write(kMagic).Write(kReserved);
    out.Write(static_cast<uint32_t>(count));
    WriteRecords(out, store);
    return out.Release();
}

}  // namespace odentra
