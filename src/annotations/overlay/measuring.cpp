// Lengths, radii and angles, and the upkeep of perpendicular lines.

#include <cmath>

#include "annotations/overlay/overlay_manager.h"
#include "annotations/shapes/angle.h"
#include "annotations/shapes/ellipse.h"
#include "annotations/shapes/four_point_angle.h"

namespace odentra {
namespace {

// Each axis is scaled by its own unit before the root is taken, so pixels that are not square
// still measure right: a run of (3, 4) with units 1 and 0.5 gives sqrt(9 + 4), about 3.6.
double Length(Point run, double unitX, double unitY) {
    const double x = run.x * unitX;
    const double y = run.y * unitY;
    return std::sqrt(x * x + y * y);
}

}  // namespace

void COverlayMgnt::UpdateMeasure(CGraphicObject& object) const {
    const CTopList& points = object.GetImagePoints();
    if (points.empty()) return;

    if (auto* circle = dynamic_cast<CGraphicCircle*>(&object)) {
        circle->SetRadius(circle->GetMeasureValue2() * pixelSize_.BeforeTurn().x);
    } else if (auto* line = dynamic_cast<CGraphicLine*>(&object)) {
        // A perpendicular line gets its length here only while it is a tracing object; otherwise
        // it keeps the length it has.
        if (line->IsOrthoLine() && !line->IsTracingObject()) return;
        line->SetLength(Length(points.front() - points.back(), pixelSize_.x, pixelSize_.y));
    } else if (auto* fourPoint = dynamic_cast<CGraphic4PointAngle*>(&object)) {
        if (fourPoint->UpdateGeometry()) fourPoint->ComputeAngle();
    } else if (object.IsAngle() && points.size() >= CGraphicAngle::kPointCount) {
        // Four-point angles are caught by the branch above and do not reach this formula. When
        // AngleAt gives no result, the former value stays; 0.7854 radians become 45.
        const auto angle = AngleAt(points.back(), points[0], points[1], pixelSize_.x, pixelSize_.y);
        if (angle) object.SetMeasureValue(Round(*angle * kDegreesPerRadian));
    }
}

void COverlayMgnt::UpdateAllMeasures() {
    for (const ObjectPtr& object : objects_) UpdateMeasure(*object);
    InvalidateObjects(false);
}

double COverlayMgnt::GetImageDistance(Point a, Point b) const {
    // The two factors make millimetres per display pixel: an image 1000 wide shown 500 wide at 0.1
    // mm gives 0.2, so 30 display pixels are 6 mm. The display origin cancels out in b - a.
    const Scale toImage(displayRect_.Extent(), imageSize_);
    return Length(b - a, toImage.x * pixelSize_.x, toImage.y * pixelSize_.y);
}

bool COverlayMgnt::PickReference(Point point) {
    const ReferencePtr reference = AsReference(ObjectAtPoint(point));
    // A miss leaves the current reference as it was.
    if (reference) currentReference_ = reference;
    return reference != nullptr;
}

std::optional<Point> COverlayMgnt::ProjectOntoReference(Point point) const {
    const ReferencePtr reference = GetCurrentReference();
    if (!reference) return std::nullopt;
    const Mapped mapped(reference->Object(), displayRect_);
    return ProjectPointOnLine(reference->GetFirstPoint(), reference->GetLastPoint(), point);
}

void COverlayMgnt::AttachOrthoLine(CGraphicOrthoLine& line) {
    // ProjectOntoReference reads only the current reference, so the line's own must be put there
    // first. The first point stays and the last one moves to the foot; without a reference both
    // stay.
    currentReference_ = line.GetReference();
    CTopList& points = line.GetDisplayPoints();
    if (points.empty()) return;
    {
        const Mapped mapped(line, displayRect_);
        points.back() = ProjectOntoReference(points.front()).value_or(points.back());
    }
    // The mapping has to end before this, because the image points are derived here from the
    // display points.
    line.DisplayToImage(imageSize_);
    line.ReleaseHandle();
}

void COverlayMgnt::RedrawDependents(const CGraphicOrthoRef& reference) {
    for (const OrthoLinePtr& line : reference.GetDependents()) {
        // Once for the place that the line leaves and once more for the place it takes.
        Invalidate(*line);
        AttachOrthoLine(*line);
        Invalidate(*line);
    }
}

void COverlayMgnt::KeepPerpendicular(const ObjectPtr& object) {
    if (auto* line = dynamic_cast<CGraphicOrthoLine*>(object.get())) {
        AttachOrthoLine(*line);
    } else if (const ReferencePtr reference = AsReference(object)) {
        RedrawDependents(*reference);
    }
}

int COverlayMgnt::ReferenceOrdinal(CGraphicOrthoRef& reference) const {
    int ordinal = 0;
    // Runs from the oldest object to the newest and counts the candidates passed on the way: with
    // three of them, the newest gets 2.
    for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) {
        if (object->get() == &reference.Object()) return ordinal;
        if (reference.IsCandidate(**object)) ++ordinal;
    }
    return -1;
}

void COverlayMgnt::UpdateOrthoLines() {
    for (const ObjectPtr& object : objects_) {
        auto* line = dynamic_cast<CGraphicOrthoLine*>(object.get());
        if (!line || line->IsTracingObject() || !line->GetReference()) continue;
        const int ordinal = ReferenceOrdinal(*line->GetReference());
        // An unchanged index costs no write to the store.
        if (ordinal == line->GetReferenceIndex()) continue;
        line->SetReferenceIndex(ordinal);
        WriteBackObject(*line);
    }
}

Point COverlayMgnt::GetPerpendicularFoot(Point direction, Point anchor, Point point) {
    // A zero direction would give a line through two equal points. Otherwise the direction is
    // turned a quarter: (1, 0) at anchor (5, 5) gives the column x = 5, and (8, 9) lands on (5,
    // 9).
    if (direction == Point{}) return point;
    return ProjectPointOnLine(anchor, anchor + Point{-direction.y, direction.x}, point);
}

}  // namespace odentra
