/*
 * Prolongs a straight line past either of its two ends, by a length in pixels or up to a given
 * point. ChooseNearestEnd picks the end that ExtendToPoint then works on. The stored length is
 * what RecomputeExtendedPoint turns back into a point, so it has to run again after an end point
 * moves.
 */
#include "annotations/shapes/extension.h"

#include <algorithm>
#include <cstdlib>

#include "annotations/plane_geometry.h"

namespace odentra {
namespace {

bool IsBetween(int a, int middle, int b) {
    return (a < middle && middle < b) || (b < middle && middle < a);
}

bool IsBeyond(Point anchor, Point end, Point point) {
    // Compares x alone, or y for a vertical line. A point level with the end is not beyond it.
    return anchor.x == end.x ? IsBetween(anchor.y, end.y, point.y)
                             : IsBetween(anchor.x, end.x, point.x);
}

Point PointBeyond(Point anchor, Point end, int distance) {
    if (anchor == end || distance <= 0) return end;
    if (anchor.x == end.x) return {end.x, end.y + (anchor.y < end.y ? distance : -distance)};
    if (anchor.y == end.y) return {end.x + (anchor.x < end.x ? distance : -distance), end.y};

    const Point run = end - anchor;
    const double length = Distance(anchor, end);
    if (std::abs(run.y) < std::abs(run.x)) {
        const double x = end.x + static_cast<double>(distance) * run.x / length;
        return {Round(x), Round(YOnLine(anchor, end, x))};
    }
    // The longer axis takes the step and the line gives the other coordinate. From (0, 0) through
    // (30, 40) by 10, y is 40 + 10 * 40 / 50 = 48 and x is 36.
    const double y = end.y + static_cast<double>(distance) * run.y / length;
    return {Round(XOnLine(anchor, end, y)), Round(y)};
}

}  // namespace

void CGraphicExtend::SetExtensionLength(int length, std::size_t end) {
    extensionLengths_.at(end) = length;
}

void CGraphicExtendLine::ChooseNearestEnd(Point point) {
    nearestEnd_ = Distance(point, endPoints_[0]) >= Distance(point, endPoints_[1]) ? 1 : 0;
}

void CGraphicExtendLine::ExtendToPoint(Point point) {
    const Point end = endPoints_[nearestEnd_];
    const Point reached = IsBeyond(endPoints_[1 - nearestEnd_], end, point) ? point : end;
    extendedPoints_[nearestEnd_] = reached;
    extensionLengths_[nearestEnd_] = Round(Distance(reached, end));
}

void CGraphicExtendLine::SetExtensionLength(int length, std::size_t end) {
    // The base call throws for an end above 1, before the unchecked indexing in
    // RecomputeExtendedPoint.
    CGraphicExtend::SetExtensionLength(std::max(length, 0), end);
    RecomputeExtendedPoint(end);
}

void CGraphicExtendLine::RecomputeExtendedPoint(std::size_t end) {
    extendedPoints_[end] =
        PointBeyond(endPoints_[1 - end], endPoints_[end], extensionLengths_[end]);
}

}  // namespace odentra
