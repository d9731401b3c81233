/*
 * Decides whether a point hits an annotation's handles or its outline. HitTest maps the points,
 * HitTestChain walks them in pairs, and HitTestSegment picks a box to suit the direction of each
 * pair. HitTestRect then closes in on a diagonal by recursing into the boxes along it. It reads
 * hitBox_ in its last step, so HitTestSegment stores that box before calling it.
 */
#include <algorithm>
#include <array>

#include "annotations/graphic_object.h"

namespace odentra {
namespace {

constexpr int kLineReach = 3;  // To either side of a level or plumb line.
constexpr int kThinSide = 6;   // A box no thicker is hit anywhere.
constexpr int kSpotReach = 8;  // Around the ends and the middle of a diagonal.
constexpr int kMaxDepth = 20;

bool IsThin(const Rect& box) { return std::min(box.Width(), box.Height()) <= kThinSide; }

// Swapping p and q flips both comparisons, so the order of the ends does not matter. With y
// growing downwards, (0, 0) to (10, 5) is Falling and (0, 5) to (10, 0) is Rising.
BoxDiagonal DiagonalOf(Point p, Point q) {
    if (p.x == q.x) return BoxDiagonal::Vertical;
    if (p.y == q.y) return BoxDiagonal::Horizontal;
    return (p.x < q.x) == (p.y < q.y) ? BoxDiagonal::Falling : BoxDiagonal::Rising;
}

// Grows the shorter side only: left 10 and right 14 become 7 and 18.
Rect WidenedAcross(const Rect& box) {
    if (box.Width() < box.Height()) {
        return {box.left - kLineReach, box.top, box.right + kLineReach + 1, box.bottom};
    }
    return {box.left, box.top - kLineReach, box.right, box.bottom + kLineReach + 1};
}

// The left and the right end.
std::array<Point, 2> EndsOf(const Rect& box, BoxDiagonal diagonal) {
    if (diagonal == BoxDiagonal::Rising) return {{{box.left, box.bottom}, {box.right, box.top}}};
    return {{{box.left, box.top}, {box.right, box.bottom}}};
}

Rect QuarterBetween(Point end, Point centre) {
    const Rect box = Rect::Spanning(end, centre);
    return Rect{box.left, box.top, box.right + 1, box.bottom + 1}.Inflated(kGrabMargin);
}

}  // namespace

Rect CGraphicObject::HitTestHandles(Point& point) {
    // The first match wins, and an empty rectangle means a miss.
    for (const Rect& handle : handleRects_) {
        if (const Rect grown = handle.Inflated(kGrabMargin); grown.Contains(point)) return grown;
    }
    return {};
}

bool CGraphicObject::HitTest(Point point, const Rect& display) {
    return HitTestChain(MappedPoints(display), point);
}

bool CGraphicObject::HitTestChain(const CTopList& points, Point point) {
    // Starting at 1 makes an empty or one-point chain a miss.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (HitTestSegment(points[i - 1], points[i], point)) return true;
    }
    return false;
}

bool CGraphicObject::HitTestSegment(Point p, Point q, Point point) {
    const BoxDiagonal diagonal = DiagonalOf(p, q);
    Rect box = Rect::Spanning(p, q);
    if (diagonal == BoxDiagonal::Vertical || diagonal == BoxDiagonal::Horizontal) {
        box = box.Inflated(kLineReach);
    } else if (IsThin(box)) {
        box = WidenedAcross(box);
        if (box.Contains(point)) return true;
    }
    hitBox_ = box.Inflated(kGrabMargin);
    return HitTestRect(box, point, diagonal);
}

bool CGraphicObject::HitTestRect(const Rect& box, Point point, BoxDiagonal diagonal,
                                 int depth) const {
    if (diagonal == BoxDiagonal::Vertical || diagonal == BoxDiagonal::Horizontal) {
        return box.Contains(point);
    }
    const std::array ends = EndsOf(box, diagonal);
    for (const Point spot : {ends[0], ends[1], box.Centre()}) {
        if (Rect::Spanning(spot, spot).Inflated(kSpotReach).Contains(point)) return true;
    }
    // Only the two quarters on the diagonal are searched, so a point near another corner drops
    // out. The margin keeps the quarters from shrinking to nothing, and the depth limit bounds the
    // recursion.
    if (depth < kMaxDepth && box.Contains(point)) {
        for (const Point end : ends) {
            const Rect quarter = QuarterBetween(end, box.Centre());
            if (quarter.Contains(point)) return HitTestRect(quarter, point, diagonal, depth + 1);
        }
    }
    // The fallback for thin boxes, tested against the whole segment's box and not the current
    // quarter.
    return hitBox_.Contains(point) && IsThin(box);
}

}  // namespace odentra
