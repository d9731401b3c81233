/*
 * Draws a measured line with its length in millimetres at the middle and, for tracings, dotted
 * prolongations past its ends. The polyline base holds the points, while the extension base keeps
 * its own copy of the two ends. UpdateExtendEnds carries the display points over to that copy, so
 * a method that changes them has to call it afterwards. The length is set from outside and is not
 * derived from the points here.
 */
#include "annotations/shapes/line.h"

#include <algorithm>

#include "annotations/measure_label.h"

namespace odentra {

std::string CGraphicLine::GetMeasureText() const { return LengthText(length_) + "mm"; }

bool CGraphicLine::IsCandidate(const CGraphicObject& object) const {
    // Derived classes inherit IsLine unless they override it, so the other two tests are needed to
    // keep perpendicular and tracing lines out.
    return object.IsLine() && !object.IsOrthoLine() && !object.IsTracingObject();
}

bool CGraphicLine::ListContains(std::span<const int32_t> list, int32_t value) {
    return std::ranges::find(list, value) != list.end();
}

void CGraphicLine::CopyLine(const CGraphicLine& other) {
    CopyFrom(other);
    CGraphicOrthoRef::operator=(other);
    markerPoint_ = other.markerPoint_;
    length_ = other.length_;
}

void CGraphicLine::UpdateExtendEnds() {
    if (displayPoints_.empty()) return;
    // Both ends must be in place before either prolongation is computed, since each uses the
    // opposite end as its anchor. With a single point the two ends coincide and no prolongation
    // results.
    endPoints_ = {displayPoints_.front(), displayPoints_.back()};
    RecomputeExtendedPoint(0);
    RecomputeExtendedPoint(1);
}

void CGraphicLine::SetPoints(const CTopList& points, Point origin, Coordinates coordinates) {
    CGraphicPolyline::SetPoints(points, origin, coordinates);
    UpdateExtendEnds();
}

Point CGraphicLine::OffsetPoint(Point offset, Point point) {
    UpdateExtendEnds();
    return CGraphicPolyline::OffsetPoint(offset, point);
}

void CGraphicLine::MapToDisplay(const Rect& display) {
    CGraphicPolyline::MapToDisplay(display);
    UpdateExtendEnds();
}

void CGraphicLine::MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                              DeviceContext* dc) {
    CGraphicPolyline::MoveHandle(from, to, display, handle, dc);
    UpdateExtendEnds();
}

Rect CGraphicLine::GetInvalidateRect(const Rect& display) {
    CTopList points = MappedPoints(display);
    const Point centre = GetPointsBoundRect(points).Centre();
    const Rect label = LengthLabelBox(centre, LengthText(length_), labelMetrics_);
    // On a short line the label can stick out past the ends, so two opposite corners of its box
    // widen the area to redraw.
    points.insert(points.end(), {label.TopLeft(), label.BottomRight()});
    return GetPointsBoundRect(points);
}

void CGraphicLine::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    // Tested here as well because the prolongations and the label are drawn outside the base call.
    if (!visible_) return;
    CGraphicPolyline::Draw(dc, display, clip);
    const SavedState saved(dc);
    dc.SetClip(clip);
    DrawExtensions(dc, false);
    DrawLengthLabel(dc, display, clip);
}

void CGraphicLine::DrawLengthLabel(DeviceContext& dc, const Rect& display, const Clip& clip) {
    if (!ShowsLabel() || hideMeasureText_ || displayPoints_.empty()) return;
    const std::string text = LengthText(length_);
    const Point centre = BoundingBox(MappedPoints(display)).Centre();
    DrawLabel(dc, LengthLabelBox(centre, text, labelMetrics_), text, clip);
}

void CGraphicLine::DrawExtensions(DeviceContext& dc, bool useXor) {
    if (!IsTracingObject() || IsOrthoLine()) return;
    for (std::size_t end = 0; end < endPoints_.size(); ++end) {
        const Point reached = extendedPoints_[end];
        // A length of 0 leaves the reached point on the end itself. The zero point is what
        // `extendedPoints_` holds before anything is computed, and drawing to it would give a
        // stray line to the origin.
        if (reached == endPoints_[end] || reached == Point{}) continue;
        const DottedPen dotted(*this, dc);
        DrawSegment(dc, endPoints_[end], reached, false, useXor);
    }
}

}  // namespace odentra
