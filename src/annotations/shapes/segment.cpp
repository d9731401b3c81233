/*
 * Adds to the polyline what a two-ended stroke needs: its end points, copying, and an arrow head
 * at the last point. The head is never stored; ComputeArrowHead derives it from the stroke and the
 * display size both for drawing and for the invalidated area, so the two agree.
 */
#include "annotations/shapes/segment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace odentra {
namespace {

using std::numbers::pi;

constexpr double kBarbAngle = pi / 6;
constexpr int kDisplaySidesPerBarb = 80;

double AngleBackToStart(Point start, Point end) {
    // A vertical stroke has no slope to divide by. Coinciding points also end here and give -pi /
    // 2.
    if (start.x == end.x) return start.y > end.y ? pi / 2 : -pi / 2;
    const double slope = static_cast<double>(start.y - end.y) / (start.x - end.x);
    // atan covers only half the circle, so pi is added when the start lies to the left.
    return std::atan(slope) + (end.x > start.x ? pi : 0);
}

}  // namespace

DrawingType CGraphicSegment::IdType() const {
    return IsArrow() ? DrawingType::Arrow : DrawingType::Segment;
}

Point CGraphicSegment::GetFirstPoint() const {
    return displayPoints_.empty() ? Point{} : displayPoints_.front();
}

Point CGraphicSegment::GetLastPoint() const {
    return displayPoints_.empty() ? Point{} : displayPoints_.back();
}

void CGraphicSegment::CopySegment(const CGraphicSegment& other) {
    CopyFrom(other);
    CGraphicOrthoRef::operator=(other);
    segmentKind_ = other.segmentKind_;
}

std::array<Point, 2> CGraphicSegment::ComputeArrowHead(Point start, Point end,
                                                       const Rect& display) {
    const double back = AngleBackToStart(start, end);
    // An 800 by 600 display gives 1400 / 80 = 17. For a stroke from (0, 50) to (100, 50) the barbs
    // then end at (85, 41) and (85, 58).
    const int length = (display.Width() + display.Height()) / kDisplaySidesPerBarb;
    const auto barb = [&](double angle) {
        return Point{Truncate(end.x + length * std::cos(angle)),
                     Truncate(end.y + length * std::sin(angle))};
    };
    return {barb(back + kBarbAngle), barb(back - kBarbAngle)};
}

bool CGraphicSegment::SetImagePointsFrom(std::span<const Point> points) {
    // Surplus points are ignored, and the segment's point count never changes.
    if (points.size() < imagePoints_.size()) return false;
    std::copy_n(points.begin(), imagePoints_.size(), imagePoints_.begin());
    ImageToDisplay();
    return true;
}

Rect CGraphicSegment::GetInvalidateRect(const Rect& display) {
    CTopList points = MappedPoints(display);
    if (IsArrow() && !points.empty()) {
        // The barbs can stick out of the stroke's own box, as on a horizontal arrow, and would
        // otherwise be left out of the redraw.
        const std::array barbs = ComputeArrowHead(points.front(), points.back(), display);
        points.insert(points.end(), barbs.begin(), barbs.end());
    }
    return GetPointsBoundRect(points);
}

void CGraphicSegment::DrawClipped(DeviceContext& dc, const Rect& display, Point p, Point q,
                                  bool useXor, const Clip& clip) {
    CGraphicPolyline::DrawClipped(dc, display, p, q, useXor, clip);
    // The head is left out of XOR drawing; only the stroke is shown then.
    if (!visible_ || !IsArrow() || useXor) return;
    const SavedState saved(dc);
    dc.SetClip(clip);
    for (const Point barb : ComputeArrowHead(p, q, display)) {
        DrawSegment(dc, barb, q, selected_, false);
    }
}

}  // namespace odentra
