/*
 * Measures and draws the angle between two lines that need not touch, points 0 and 1 giving the
 * first and points 2 and 3 the second. ComputeAngle takes the degrees from the image points and
 * stores them with their supplement for the text and value getters. Drawing and invalidation go
 * through MapGeometry, which finds the crossing again for the mapped display points and keeps it
 * in `crossing_`. Arms reads that member unchecked, so it may be called only after a crossing was
 * found.
 */
#include "annotations/shapes/four_point_angle.h"

#include <cmath>

namespace odentra {
namespace {

using Crossing = CGraphic4PointAngle::Crossing;
using Leg = CGraphic4PointAngle::Leg;

constexpr int kStraightAngle = 180;
// Lines whose slopes differ by less count as parallel.
constexpr double kMinSlopeDifference = 0.01;

// The two x must differ, so IntersectionOf deals with vertical lines before it asks for a slope.
double Slope(Point p, Point q) { return static_cast<double>(p.y - q.y) / (p.x - q.x); }

Point PointAtX(Point p, Point q, int x) { return {x, Truncate(p.y + Slope(p, q) * (x - p.x))}; }

std::optional<Point> IntersectionOf(Point p0, Point p1, Point p2, Point p3) {
    const bool vertical1 = p0.x == p1.x;
    const bool vertical2 = p2.x == p3.x;
    if (vertical1 && vertical2) return std::nullopt;
    // A vertical line fixes x, and the other line gives the y there.
    if (vertical1) return PointAtX(p2, p3, p0.x);
    if (vertical2) return PointAtX(p0, p1, p2.x);

    const double m1 = Slope(p0, p1);
    const double m2 = Slope(p2, p3);
    if (std::abs(m2 - m1) < kMinSlopeDifference) return std::nullopt;
    // Sets the two line equations equal and solves for x. For (0, 0)-(10, 10) and (0, 10)-(10, 0)
    // the slopes are 1 and -1, so x is 10 / 2 = 5 and the crossing is (5, 5).
    const int x = Truncate((p2.y + p0.x * m1 - p2.x * m2 - p0.y) / (m1 - m2));
    // The flatter line gives the more exact y.
    return std::abs(m1) > std::abs(m2) ? PointAtX(p2, p3, x) : PointAtX(p0, p1, x);
}

Leg LegOf(Point p, Point q, Point crossing) {
    const Rect box = Rect::Spanning(p, q);
    // The crossing already lies on the line through p and q, apart from rounding, so testing the
    // box is enough. The extra pixel keeps a crossing on the right or bottom edge inside.
    const bool reaches = Rect{box.left, box.top, box.right + 1, box.bottom + 1}.Contains(crossing);
    return Distance(q, crossing) < Distance(p, crossing) ? Leg{q, p, reaches} : Leg{p, q, reaches};
}

std::optional<Crossing> CrossingOf(const CTopList& points) {
    if (points.size() < CGraphic4PointAngle::kPointCount) return std::nullopt;
    const std::optional<Point> at = IntersectionOf(points[0], points[1], points[2], points[3]);
    if (!at) return std::nullopt;
    return Crossing{*at, LegOf(points[0], points[1], *at), LegOf(points[2], points[3], *at)};
}

}  // namespace

bool CGraphic4PointAngle::UpdateGeometry() {
    crossing_ = CrossingOf(displayPoints_);
    return crossing_.has_value();
}

CTopList CGraphic4PointAngle::MapGeometry(const Rect& display) {
    const Mapped mapped(*this, display);
    UpdateGeometry();
    // The copy is made while `mapped` still exists, so the caller gets the mapped points.
    return displayPoints_;
}

void CGraphic4PointAngle::ComputeAngle() {
    std::optional<double> angle;
    if (const std::optional<Crossing> crossing = CrossingOf(imagePoints_)) {
        // The far ends give the direction of each line even when the crossing falls on a near end.
        angle = AngleAt(crossing->intersection, crossing->line1.farEnd, crossing->line2.farEnd);
    }
    // Parallel lines count as 0 degrees. An angle of 40.7 is stored as 40 and its supplement as
    // 140, so the two add up to 180.
    measureValue_ = TruncatedDegrees(angle.value_or(0));
    supplementValue_ = kStraightAngle - measureValue_;
}

int CGraphic4PointAngle::ValueFor(const std::optional<Crossing>& crossing) const {
    const bool reached =
        crossing && (crossing->line1.reachesCrossing || crossing->line2.reachesCrossing);
    // Arms swaps an arm under this same condition. The two must change together, or the number
    // would no longer belong to the arc.
    return supplementMode_ && reached ? supplementValue_ : measureValue_;
}

std::string CGraphic4PointAngle::TextFor(const std::optional<Crossing>& crossing) const {
    if (measureValue_ == 0 || measureValue_ == kStraightAngle) return {};
    return std::to_string(ValueFor(crossing));
}

int CGraphic4PointAngle::GetMeasureValue() const { return ValueFor(CrossingOf(displayPoints_)); }

std::string CGraphic4PointAngle::GetMeasureText() const {
    return TextFor(CrossingOf(imagePoints_));
}

AngleArms CGraphic4PointAngle::Arms() const {
    const auto& [vertex, line1, line2] = *crossing_;
    if (line2.reachesCrossing) {
        // Where a line reaches the crossing, its near end lies on the other side of it from the
        // far end, so taking the near end turns the arm by 180 degrees. On a line that stops short
        // both ends lie the same way, and a swap would change nothing.
        return {vertex, supplementMode_ ? line2.nearEnd : line2.farEnd, line1.farEnd};
    }
    return {vertex, supplementMode_ && line1.reachesCrossing ? line1.nearEnd : line1.farEnd,
            line2.farEnd};
}

ArcRects CGraphic4PointAngle::ComputeArcRect4(const AngleArms& arms, const Rect& bounds,
                                              const Rect& display) const {
    return LayOutArc(arms, bounds, !display.Contains(arms.vertex));
}

Rect CGraphic4PointAngle::GetInvalidateRect(const Rect& display) {
    CTopList points = MapGeometry(display);
    // Taken before the crossing joins the points, so that the arc is laid out from the same bounds
    // as in Draw.
    const Rect bounds = GetPointsBoundRect(points);
    if (!crossing_) return bounds;
    // The crossing can lie outside both lines, and the dotted connections run out to it.
    points.push_back(crossing_->intersection);
    return BoundsWithArc(points, ComputeArcRect4(Arms(), bounds, display));
}

bool CGraphic4PointAngle::HitTest(Point point, const Rect& display) {
    if (displayPoints_.size() < kPointCount) return false;
    const CTopList points = MappedPoints(display);
    if (HitTestSegment(points[0], points[1], point)) return drawLine1_;
    return HitTestSegment(points[2], points[3], point) && drawLine2_;
}

void CGraphic4PointAngle::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    if (!visible_ || displayPoints_.size() < kPointCount) return;
    const CTopList points = MapGeometry(display);
    BuildHandleRects(points);
    if (drawLine1_) DrawClipped(dc, display, points[0], points[1], dragging_, clip);
    if (drawLine2_) DrawClipped(dc, display, points[2], points[3], dragging_, clip);
    if (!crossing_) return;

    const auto [vertex, line1, line2] = *crossing_;
    for (const Leg& leg : {line1, line2}) {
        // Only a line that stops short of the crossing has a gap to bridge.
        if (leg.reachesCrossing) continue;
        const DottedPen dotted(*this, dc);
        DrawClipped(dc, display, vertex, leg.nearEnd, dragging_, clip);
    }

    if (!ShowsLabel()) return;
    const ArcRects rects = ComputeArcRect4(Arms(), GetPointsBoundRect(points), display);
    // With the vertex off the display the arc may be out of sight too, so the label goes midway
    // between the near ends.
    const Point labelCentre =
        display.Contains(vertex) ? rects.LabelCentre() : Midpoint(line1.nearEnd, line2.nearEnd);
    DrawArcAndLabel(dc, Arms(), rects.arc, labelCentre, TextFor(crossing_), clip);
}

}  // namespace odentra
