/*
 * Draws, hit-tests and drags an angle given by three points, the vertex stored last. Drawing maps
 * the points to the display, rebuilds the handles, draws both arms and then lays out the arc and
 * its label. The invalidation rectangle goes through the same layout, so a change to one must suit
 * the other. During a drag, the handle that was hit and the point that was grabbed are remembered
 * by index, so later calls stay with them.
 */
#include "annotations/shapes/angle.h"

#include <cstdint>

#include "annotations/measure_label.h"

namespace odentra {
namespace {

constexpr int kRightAngle = 90;

// Needs all three points; the callers check the count first.
AngleArms ArmsOf(const CTopList& points) { return {points.back(), points[0], points[1]}; }

bool TurnsCounterClockwise(const AngleArms& arms) {
    const Point a = arms.a - arms.vertex;
    const Point b = arms.b - arms.vertex;
    // The cross product of the arms, in 64 bits because it can exceed int. With a to the right
    // (10,0) and b upward (0,-10) it is 100, so a to b is counterclockwise. Arms in one line give
    // false.
    return int64_t{a.y} * b.x - int64_t{a.x} * b.y > 0;
}

}  // namespace

Rect AngleObject::HitTestHandles(Point& point) {
    // Once a handle is remembered the mouse position no longer matters, and `point` stays as it
    // was passed.
    if (rememberedHandle_) return HandleRectAt(*rememberedHandle_);
    for (std::size_t i = 0; i < handleRects_.size(); ++i) {
        const Rect grown = handleRects_[i].Inflated(kGrabMargin);
        if (!grown.Contains(point)) continue;
        rememberedHandle_ = i;
        // Moves the caller's point to the middle of the handle, so the drag does not start with
        // the offset of the click. On a miss `point` is left alone.
        point = grown.Centre();
        return grown;
    }
    return {};
}

void AngleObject::MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                             DeviceContext* dc) {
    // An empty handle means the whole angle moves by `to - from`; otherwise a single point jumps
    // to `to`.
    const bool whole = handle.IsEmpty();
    if (whole) active_ = false;
    // Runs before any point changes, and the second Redraw after the commit, so the old and the
    // new place are both covered.
    Redraw(dc, display);
    {
        // Lives only for this block: its destructor has run before CommitMove is called.
        const Mapped mapped(*this, display);
        for (std::size_t i = 0; i < displayPoints_.size(); ++i) {
            Point& point = displayPoints_[i];
            if (whole) {
                point = point + (to - from);
                continue;
            }
            handle = handle.Inflated(kGrabMargin);
            // The first point inside the handle wins and is kept, so where two points coincide
            // only one is dragged.
            if (!grabbedPoint_ && handle.Contains(point)) grabbedPoint_ = i;
            if (grabbedPoint_ == i) point = to;
        }
    }
    CommitMove();
    Redraw(dc, display);
    if (whole) active_ = true;
}

ArcRects AngleObject::LayOutArc(const AngleArms& arms, const Rect& bounds, bool fullArm) const {
    const Point vertex = arms.vertex;
    const bool aIsShorter = Distance(arms.a, vertex) < Distance(arms.b, vertex);
    const Point shorter = aIsShorter ? arms.a : arms.b;
    const Point middle = Midpoint(shorter, vertex);
    const Point onArc = fullArm ? shorter : middle;
    const Point opposite = RotatePoint(vertex, 2 * kRightAngle, onArc);

    ArcRects rects;
    // The box of four points a quarter turn apart. With the vertex at (100,100) and the shorter
    // arm ending at (120,100), half the arm gives {90, 90, 110, 110}.
    rects.arc = BoundingBox({onArc, opposite, RotatePoint(vertex, kRightAngle, opposite),
                             RotatePoint(vertex, kRightAngle, onArc)});
    rects.label = Intersect(rects.arc, bounds);
    const int side = SignedDistance(vertex, arms.a, arms.b);
    // In these cases the label keeps the overlap of arc and bounds: half of 0 or 1 degree is no
    // turn, and with the arms in line there is no side to turn to.
    if (rects.label.Centre() == vertex || measureValue_ <= 1 || side == 0) return rects;

    // The label goes on the bisector, a quarter of the shorter arm away from the vertex.
    const int half = measureValue_ >> 1;
    // Turns from the shorter arm towards the other one, so the sign flips with the side and with
    // which arm is shorter. With the vertex at (100,100), a (140,100), b (100,160) and 90 degrees,
    // side is negative and a is shorter: (110,100) turns by +45 to (107,107), between the arms.
    const Point target =
        RotatePoint(vertex, (side < 0) == aIsShorter ? half : -half, Midpoint(middle, vertex));
    rects.label = rects.label.Translated(target - rects.label.Centre());
    return rects;
}

Rect AngleObject::BoundsWithArc(CTopList points, const ArcRects& rects) const {
    const Rect& extra = measureValue_ <= kRightAngle ? rects.label : rects.arc;
    // The corners of an empty rectangle mark nothing that is drawn and must not stretch the
    // bounds.
    if (!extra.IsEmpty()) points.insert(points.end(), {extra.TopLeft(), extra.BottomRight()});
    return GetPointsBoundRect(points);
}

void AngleObject::DrawArcAndLabel(DeviceContext& dc, const AngleArms& arms, const Rect& arc,
                                  Point labelCentre, std::string_view text,
                                  const Clip& clip) const {
    const SavedState saved(dc);
    dc.SetClip(clip);
    // The arc takes the context's own pen, not the object's.
    if (measureValue_ != 0) {
        // The arms are passed in counterclockwise order, so the result does not depend on which
        // arm was placed first.
        const bool fromA = TurnsCounterClockwise(arms);
        dc.DrawArc(arc, fromA ? arms.a : arms.b, fromA ? arms.b : arms.a);
    }
    DrawLabel(dc, AngleLabelBox(labelCentre, text, labelMetrics_), text, clip);
}

std::string CGraphicAngle::GetMeasureText() const { return std::to_string(measureValue_); }

void CGraphicAngle::CopyAngle(const CGraphicAngle& other) {
    CopyFrom(other);
    // The one field this class adds; a further field would need copying here too.
    boundsWithoutLabel_ = other.boundsWithoutLabel_;
}

ArcRects CGraphicAngle::ComputeArcRect(const AngleArms& arms, const Rect& bounds) const {
    return LayOutArc(arms, bounds, false);
}

Rect CGraphicAngle::GetInvalidateRect(const Rect& display) {
    const CTopList points = MappedPoints(display);
    const Rect bounds = GetPointsBoundRect(points);
    if (boundsWithoutLabel_ || points.size() < kPointCount) return bounds;
    return BoundsWithArc(points, ComputeArcRect(ArmsOf(points), bounds));
}

bool CGraphicAngle::HitTest(Point point, const Rect& display) {
    if (displayPoints_.size() < kPointCount) return false;
    const AngleArms arms = ArmsOf(MappedPoints(display));
    // Only the arms react to the mouse, not the arc or the label.
    return HitTestSegment(arms.a, arms.vertex, point) || HitTestSegment(arms.b, arms.vertex, point);
}

void CGraphicAngle::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    if (!visible_ || displayPoints_.size() < kPointCount) return;
    const CTopList points = MappedPoints(display);
    const AngleArms arms = ArmsOf(points);
    BuildHandleRects(points);
    DrawClipped(dc, display, arms.vertex, arms.a, dragging_, clip);
    DrawClipped(dc, display, arms.vertex, arms.b, dragging_, clip);
    // Without a label the arc is left out as well.
    if (!ShowsLabel()) return;
    const ArcRects rects = ComputeArcRect(arms, GetPointsBoundRect(points));
    DrawArcAndLabel(dc, arms, rects.arc, rects.LabelCentre(), GetMeasureText(), clip);
}

}  // namespace odentra
