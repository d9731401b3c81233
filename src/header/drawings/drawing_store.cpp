/*
 * Keeps the drawing records of one image, edits them by id and turns them into blob bytes and
 * back. Edits go through `UpdateDrawing`, which picks a helper by operation; the helpers refuse
 * before they write, so a refused edit leaves the record as it was. `Parse` picks a reader by the
 * mark in the blob. The JD and the oldest reader scale coordinates by the image size, which must
 * be set beforehand, and add records through `UpdateDrawing`, so reading them also sets
 * `modified`.
 */
#include "header/drawings/drawing_store.h"

#include <algorithm>
#include <new>

#include "header/drawings/blob.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace odentra {
namespace {

using enum DrawingType;

constexpr int16_t kDefaultFontHeight = 655;
constexpr int16_t kDefaultFontWeight = 500;

// The handle by which a rectangle or an ellipse is moved as a whole.
constexpr int kWholeShapeHandle = 5;

using Version = std::array<int, 3>;

Version ParseVersion(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    const std::vector<std::string_view> components = Split(text, '.');
    Version version{};
    for (size_t i = 0; i < std::min(components.size(), version.size()); ++i) {
        version[i] = ParseLeadingInt(components[i]);
    }
    return version;
}

// The type whose counter numbers the records of this one; `None` for those that have no counter.
DrawingType CounterOf(DrawingType type) {
    // Only the serial is shared, as the id still carries the arrow's own type: rectangle, arrow,
    // rectangle get serials 0, 1 and 2.
    if (type == Arrow) return Rectangle;
    if (type == CephPerpendicular) return Perpendicular;
    const bool counted =
        (type >= Rectangle && type <= Spline) || type == FourPointAngle || type == MeasuredPolyline;
    return counted ? type : None;
}

// A spline needs a tag for each point kept in `stored`. A source without points passes because
// `CopyTypeFields` then leaves the tags alone.
bool LacksTags(const SDrawingRecord& stored, const SDrawingRecord& source) {
    return stored.type == Spline && !source.points.empty() &&
           source.tags.size() < stored.points.size();
}

void CopyTypeFields(SDrawingRecord& stored, const SDrawingRecord& source) {
    switch (stored.type) {
        case Implant:
            stored.implantWidth = source.implantWidth;
            stored.implantLength = source.implantLength;
            stored.implantAngle = source.implantAngle;
            break;
        case Text:
            stored.textMirrored = source.textMirrored;
            stored.textVertical = source.textVertical;
            break;
        case Circle:
            stored.radius = source.radius;
            stored.radiusInMillimetres = source.radiusInMillimetres;
            break;
        case Perpendicular:
        case CephPerpendicular:
            stored.refIndex = source.refIndex;
            stored.refKind = source.refKind;
            break;
        case Spline:
            if (source.points.empty()) break;
            stored.tags = source.tags;
            stored.tagNames = source.tagNames;
            // Leaves one entry per stored point in both lists: with 3 points, 5 tags are cut to 3
            // and 2 names grow to 3.
            stored.tags.resize(stored.points.size());
            stored.tagNames.resize(stored.points.size());
            break;
        default: break;
    }
}

bool Modify(SDrawingRecord& stored, const SDrawingRecord& source) {
    if (LacksTags(stored, source)) return false;
    stored.colour = source.colour;
    stored.penWidth = source.penWidth;
    stored.visible = source.visible;
    stored.tracingId = source.tracingId;
    stored.tracingAttribute = source.tracingAttribute;
    CopyTypeFields(stored, source);
    return true;
}

// The number of stored points never changes here: surplus source points are ignored, too few are
// refused.
bool ChangeAllPoints(SDrawingRecord& stored, const SDrawingRecord& source) {
    if (source.points.size() < stored.points.size() || LacksTags(stored, source)) return false;
    for (size_t i = 0; i < stored.points.size(); ++i) stored.points[i] = source.points[i];
    CopyTypeFields(stored, source);
    return true;
}

bool ChangePoints(SDrawingRecord& stored, const SDrawingRecord& source, int index) {
    if (index < CDrawingStore::kAllPoints) return false;
    if (index == CDrawingStore::kAllPoints || source.type == FreeHand) {
        return ChangeAllPoints(stored, source);
    }
    if (index < std::ssize(stored.points)) {
        if (index >= std::ssize(source.points)) return false;
        stored.points[index] = source.points[index];
        return true;
    }
    // A box of two points has the indexes 0 and 1; handle 5 then stands for the whole, and 2 to 4
    // are refused.
    const bool boxed = stored.type == Rectangle || stored.type == Ellipse;
    return boxed && index == kWholeShapeHandle && ChangeAllPoints(stored, source);
}

bool Update(std::vector<SDrawingRecord>& records, DrawingUpdate operation,
            const SDrawingRecord& source, int pointIndex) {
    // An id already in use is not looked for; of two records with the same id and label, later
    // operations find the first.
    if (operation == DrawingUpdate::Add) {
        if (LacksTags(source, source)) return false;
        records.push_back(source);
        return true;
    }
    const auto match =
        std::find_if(records.begin(), records.end(), [&source](const SDrawingRecord& stored) {
            return stored.id == source.id && (source.label.empty() || stored.label == source.label);
        });
    const bool found = match != records.end();
    switch (operation) {
        case DrawingUpdate::Remove:
            if (found) records.erase(match);
            return found;
        // Succeeds without a match, unlike the other operations on an existing record.
        case DrawingUpdate::Modify: return !found || Modify(*match, source);
        case DrawingUpdate::Move:
        case DrawingUpdate::Reshape: return found && ChangePoints(*match, source, pointIndex);
        default: return false;
    }
}

}  // namespace

void ClearDrawingList(SDrawingList& list) { list.records.clear(); }

// The copy constructor comes here with a store that has no fonts, so a copy made that way gets
// none and relies on the default in `GetFont`.
CDrawingStore& CDrawingStore::operator=(const CDrawingStore& other) {
    width = other.width;
    height = other.height;
    mirrorPending = other.mirrorPending;
    version = other.version;
    records_ = other.records_;
    if (!fonts_.empty() && !other.fonts_.empty()) fonts_ = other.fonts_;
    blob_ = other.blob_;
    blobSize_ = other.blobSize_;
    idCounters_ = other.idCounters_;
    return *this;
}

// The image size, version and id counters stay, so a later `Parse` can still scale coordinates and
// new ids continue the old series.
void CDrawingStore::Clear() {
    records_.reset();
    fonts_.clear();
    SetBlob({});
}

void CDrawingStore::Reset() {
    // Has to come first: assigning a new store, which has no fonts, would leave the old ones in
    // place. The assignment skips the two flags as well, hence the lines after it.
    Clear();
    *this = CDrawingStore();
    versionCompatible = true;
    modified = false;
}

std::span<const SDrawingRecord> CDrawingStore::Records() const {
    if (!records_) return {};
    return *records_;
}

void CDrawingStore::SetDrawings(const SDrawingList& list) {
    width = list.imageWidth;
    height = list.imageHeight;
    records_ = list.records;
    // Measures the records just taken, so it comes last. The blob's bytes stay as they were until
    // `Serialize`.
    blobSize_ = ComputeBlobSize();
}

void CDrawingStore::GetDrawings(SDrawingList& target, const SDrawingList* source) const {
    if (source) {
        target = {width, height, source->records};
    } else if (records_) {
        target = {width, height, *records_};
    }
}

bool CDrawingStore::UpdateDrawing(DrawingUpdate operation, const SDrawingRecord& record,
                                  int pointIndex) {
    // Happens before the update is tried, so even a refused one leaves an empty list behind.
    if (!records_) records_.emplace();
    if (!Update(*records_, operation, record, pointIndex)) return false;
    modified = true;
    return true;
}

int32_t CDrawingStore::NextDrawingId(DrawingType type) {
    const DrawingType counter = CounterOf(type);
    // A type without a counter gets serial 0 each time, so its records share one id and only their
    // labels tell them apart in `UpdateDrawing`.
    return MakeDrawingId(type, counter == None ? 0 : idCounters_[static_cast<size_t>(counter)]++);
}

const DrawingFont* CDrawingStore::GetFont(int index) {
    if (fonts_.empty()) fonts_.push_back({kDefaultFontHeight, kDefaultFontWeight, "Arial"});
    return index >= 0 && index < std::ssize(fonts_) ? &fonts_[index] : nullptr;
}

bool CDrawingStore::IsVersionAtLeast16() const { return ParseVersion(version) >= Version{1, 6, 0}; }

bool CDrawingStore::IsVersionAtLeast18() const { return ParseVersion(version) >= Version{1, 8, 0}; }

bool CDrawingStore::IsVersionAbove180() const { return ParseVersion(version) > Version{1, 8, 0}; }

size_t CDrawingStore::ComputeBlobSize() const { return MeasureCurrentBlob(*this); }

bool CDrawingStore::Serialize() {
    try {
        // If writing runs out of memory, the previous blob and its size are still in place.
        blob_ = WriteCurrentBlob(*this);
    } catch (const std::bad_alloc&) {
        return false;
    }
    blobSize_ = blob_.size();
    return true;
}

bool CDrawingStore::Parse() {
    try {
        // The JD mark sits at offset 4 and the oldest one at offset 0, so a blob can match both
        // and the order of the tests decides.
        if (IsJdBlob(blob_)) return ReadJdBlob(blob_, *this, fonts_);
        if (IsCurrentBlob(blob_)) return ReadCurrentBlob(blob_, *this);
        return IsOldestBlob(blob_) && ReadOldestBlob(blob_, *this);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void CDrawingStore::SetBlob(std::span<const uint8_t> bytes) {
    // The new buffer is filled before the old one is released, so `bytes` may be a view of this
    // very blob.
    blob_ = Bytes(bytes.begin(), bytes.end());
    blobSize_ = blob_.size();
}

}  // namespace odentra
