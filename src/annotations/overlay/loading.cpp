// From stored records to graphic objects.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

#include "annotations/overlay/draw_overlay.h"
#include "platform/text.h"

namespace odentra {
namespace {

// A stored pen width beyond this is in display units.
constexpr int kMaxPenPixels = 10;
// Added to the corner that a rectangle's record stores last, which is at the front once the points
// are reversed: (40, 30) becomes (42, 32).
constexpr Point kRectangleCornerShift{2, 2};

// LoadObjects skips these types and LoadOrthoLines takes only these, so the two passes share out
// the records without overlap.
bool IsPerpendicular(DrawingType type) {
    return type == DrawingType::Perpendicular || type == DrawingType::CephPerpendicular;
}

bool IsTracingSegment(DrawingType type) {
    return type >= DrawingType::CephLine && type <= DrawingType::CephPlane;
}

// Must pass before ReadRecord, which takes the first and last point and turns coordinates into
// whole numbers. The circle and implant measures are checked only for the types that use them.
bool MakesSense(const SDrawingRecord& record) {
    const auto isFinite = [](DrawingPoint at) {
        return std::isfinite(at.x) && std::isfinite(at.y);
    };
    if (record.points.empty() ||
        !std::all_of(record.points.begin(), record.points.end(), isFinite)) {
        return false;
    }
    if (record.type == DrawingType::Circle) return std::isfinite(record.radius);
    return record.type != DrawingType::Implant ||
           (std::isfinite(record.implantWidth) && std::isfinite(record.implantLength) &&
            std::isfinite(record.implantAngle));
}

// The record type whose counter numbers this one too.
DrawingType CounterOf(DrawingType type) {
    if (type == DrawingType::CephPerpendicular) return DrawingType::Perpendicular;
    return type == DrawingType::CephFourPointAngle ? DrawingType::FourPointAngle : type;
}

// The tracing types are mapped first. The final cast needs DrawingType and ObjectKind to keep
// equal values from Rectangle to MeasuredPolyline; a type outside that range loads nothing.
std::optional<ObjectKind> KindOf(DrawingType type) {
    if (IsTracingSegment(type)) return ObjectKind::Segment;
    if (CounterOf(type) == DrawingType::FourPointAngle) return ObjectKind::FourPointAngle;
    if (type < DrawingType::Rectangle || type > DrawingType::MeasuredPolyline) return std::nullopt;
    return static_cast<ObjectKind>(type);
}

LineKind LineKindOf(DrawingType type) {
    if (type == DrawingType::CephAxis) return LineKind::Axis;
    return type == DrawingType::CephPlane ? LineKind::Plane : LineKind::Line;
}

// A four-point angle belongs to a tracing by its type, anything else by its label.
bool IsTraced(DrawingType type, std::string_view label) {
    // A plain four-point angle stays untraced even with a label, and a CephFourPointAngle is
    // traced even without one.
    if (CounterOf(type) != DrawingType::FourPointAngle) return !label.empty();
    return type == DrawingType::CephFourPointAngle;
}

Point RimOf(const SDrawingRecord& circle, Point centre, const PixelSize& pixelSize) {
    // Any point at the right distance will do, so the rim is put at the centre's x with the radius
    // added to y. From y 100, a radius of 12.5 pixels gives 112; 10 millimetres at 0.5 per pixel
    // gives 120.
    if (!circle.radiusInMillimetres) return {centre.x, centre.y + Truncate(circle.radius)};
    return {centre.x, Truncate(circle.radius / pixelSize.BeforeTurn().x + centre.y)};
}

// The possible references of each kind, oldest first.
std::map<ReferenceKind, std::vector<ReferencePtr>> ReferencesByKind(const ObjectList& objects) {
    std::map<ReferenceKind, std::vector<ReferencePtr>> references;
    // objects_ has the newest first, so walking it backwards gives lists in the order that a
    // record's refIndex counts.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        for (const ReferenceKind kind :
             {ReferenceKind::MeasuredLine, ReferenceKind::CephPlane, ReferenceKind::CephAxis}) {
            if (MatchesReferenceKind(**object, kind)) {
                references[kind].push_back(AsReference(*object));
            }
        }
    }
    return references;
}

}  // namespace

// The sign is ignored when choosing the unit: -3 is kept as it is, while 40 is scaled and is at
// least 1, so that a thin line does not vanish on a small display.
int CDrawOverlay::PenWidthOf(const SDrawingRecord& record) const {
    if (std::abs(record.penWidth) <= kMaxPenPixels) return record.penWidth;
    return std::max(1, ScaleLineWidth(record.penWidth));
}

// Overwrites the current pen and fill, so the loading loops save both beforehand and put them back
// at the end.
CTopList CDrawOverlay::ReadRecordPoints(const SDrawingRecord& record) {
    defaultPen_.colour = record.colour;
    defaultPen_.width = PenWidthOf(record);
    hollow_ = record.hollow;
    CTopList points;
    for (const DrawingPoint at : record.points) points.push_back({Truncate(at.x), Truncate(at.y)});
    // A record storing A, B, C gives C, B, A. An arrow keeps its stored order.
    if (record.type != DrawingType::Arrow) std::reverse(points.begin(), points.end());
    return points;
}

Creation CDrawOverlay::ReadRecord(const SDrawingRecord& record, DeviceContext* dc) {
    // The points are read first because that sets defaultPen_, from which the params below take
    // colour and width.
    Creation creation{
        .points = ReadRecordPoints(record), .dc = dc, .noUndo = true, .details = record};
    // For reversed points this is the first one stored, for an arrow the last. The record must
    // have at least one point.
    creation.firstPoint = creation.points.back();
    creation.secondPoint = creation.points.front();
    const std::string_view label = Trim(record.label, kWhiteSpace);
    if (IsTraced(record.type, label)) {
        creation.params = {std::string(label), defaultPen_.colour, defaultPen_.width,
                           record.visible,     record.landmark,    LineKindOf(record.type)};
    }
    return creation;
}

ObjectPtr CDrawOverlay::LoadObject(const SDrawingRecord& record, bool mirrored, DeviceContext* dc) {
    const std::optional<ObjectKind> kind = KindOf(record.type);
    if (!kind || !MakesSense(record)) return nullptr;
    Creation creation = ReadRecord(record, dc);
    // A tracing segment without a label has no params and is dropped.
    if (IsTracingSegment(record.type) && !creation.params) return nullptr;

    if (*kind == ObjectKind::Rectangle) {
        creation.points.front() = creation.points.front() + kRectangleCornerShift;
    } else if (*kind == ObjectKind::Circle) {
        // A circle takes its centre from the front point, replacing the choice made in ReadRecord,
        // and gets its rim from the radius.
        creation.firstPoint = creation.points.front();
        creation.secondPoint = RimOf(record, creation.firstPoint, pixelSize_);
    }
    if (mirrored) {
        // Only set while the store's mirroring is pending. The points are not touched here.
        creation.details.implantAngle = WrapAngle(-record.implantAngle);
        creation.details.textMirrored = !record.textMirrored;
    }
    return Create(*kind, creation);
}

ObjectPtr CDrawOverlay::LoadOrthoLine(const SDrawingRecord& record, DeviceContext* dc) {
    if (!MakesSense(record)) return nullptr;
    const ReferencePtr reference = GetCurrentReference();
    // A line on a hidden reference is hidden too, whatever its record says. Without a reference
    // the record decides.
    const bool visible = record.visible && (!reference || reference->Object().IsVisible());
    return CreateOrthoLine(ReadRecord(record, dc), visible);
}

ObjectPtr CDrawOverlay::LoadCephOrthoLine(const SDrawingRecord& record, DeviceContext* dc) {
    if (!MakesSense(record)) return nullptr;
    const Creation creation = ReadRecord(record, dc);
    // Goes through CreateFigure rather than CreateOrthoLine, which would drop the params that give
    // the line its label and visibility.
    return creation.params ? CreateFigure(ObjectKind::Perpendicular, creation) : nullptr;
}

// Gives the object its record's id, and lets later objects of its type continue after that.
void CDrawOverlay::Adopt(CGraphicObject& object, const SDrawingRecord& record) {
    // With equal ids the counter has already moved on in Create.
    if (object.GetId() == record.id) return;
    object.SetId(record.id);
    if (IsTracingSegment(record.type)) return;
    const auto typeBits = static_cast<uint32_t>(MakeDrawingId(record.type, 0));
    // Clearing the type's bits leaves the bare number: after a record numbered 7, the next object
    // gets 8. CounterOf picks the counter that the related types share.
    idCounters_[CounterOf(record.type)] = (static_cast<uint32_t>(record.id) + 1) & ~typeBits;
}

void CDrawOverlay::LoadObjects(const CDrawingStore& store, DeviceContext* dc) {
    if (imageSize_.IsEmpty()) return;
    // Each record read replaces the pen and fill, and the next figure drawn by hand should not
    // inherit those of the last record.
    const std::tuple current{defaultPen_, hollow_};
    for (const SDrawingRecord& record : store.Records()) {
        if (IsPerpendicular(record.type)) continue;
        if (const ObjectPtr object = LoadObject(record, store.mirrorPending, dc)) {
            Adopt(*object, record);
        }
    }
    std::tie(defaultPen_, hollow_) = current;
    LoadOrthoLines(store, dc);
}

void CDrawOverlay::LoadOrthoLines(const CDrawingStore& store, DeviceContext* dc) {
    if (imageSize_.IsEmpty()) return;
    const std::tuple current{defaultPen_, hollow_};
    // Built once before the loop, so the perpendiculars added below cannot shift the indexes.
    auto references = ReferencesByKind(objects_);
    for (const SDrawingRecord& record : store.Records()) {
        if (!IsPerpendicular(record.type)) continue;
        // A kind with no lines gets an empty list from the map, so count is 0 and no index is
        // found.
        const std::vector<ReferencePtr>& candidates = references[record.refKind];
        const int count = static_cast<int>(candidates.size());
        const bool found = record.refIndex >= 0 && record.refIndex < count;
        // Cleared when the index does not fit, or the line would bind to the reference of the
        // record before it.
        currentReference_ = found ? candidates[record.refIndex] : nullptr;

        const ObjectPtr line = record.type == DrawingType::Perpendicular
                                   ? LoadOrthoLine(record, dc)
                                   : LoadCephOrthoLine(record, dc);
        if (!line) continue;
        // Both loaders create a Perpendicular, which the cast relies on. An unfound reference is
        // stored as count, one past the last valid index.
        static_cast<CGraphicOrthoLine&>(*line).SetReferenceIndex(found ? record.refIndex : count);
        Adopt(*line, record);
    }
    std::tie(defaultPen_, hollow_) = current;
}

}  // namespace odentra
