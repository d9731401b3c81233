/*
 * Turns shapes into regions of whole pixels. For most shapes Rows walks the pixel rows inside the
 * bounds, asks a callback which stretch the shape covers at the row's middle, and rounds the ends
 * to pixels. Polygons and sectors are then combined from such regions with set operations. Shapes
 * hold no state beyond the bounds, so calls may come in any order.
 */
#include "viewer/painting/pixel_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace odentra {
namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

// A stretch of one row; empty unless low < high.
struct Run {
    // Starts inverted: including such a run changes nothing, and limiting by it leaves nothing.
    double low = kFar;
    double high = -kFar;

    void Include(Run other) { *this = {std::min(low, other.low), std::max(high, other.high)}; }
    void Limit(Run other) { *this = {std::max(low, other.low), std::min(high, other.high)}; }
};

// The first pixel whose middle is not before `position`.
int FirstPixel(double position, int min, int max) {
    // Position 2.5 gives pixel 2 and 2.6 gives pixel 3. Both ends of a run are rounded this way,
    // so runs that meet at an edge share no pixel. The clamp works on doubles, because casting an
    // infinity to int is undefined.
    return static_cast<int>(std::clamp<double>(std::ceil(position - 0.5), min, max));
}

Run EllipseRun(QPointF centre, double radiusX, double radiusY, double y) {
    // Also keeps a zero or negative radiusY out of the division. For radii of 5 and a row 3 from
    // the centre, rise is 0.6 and reach is 4.
    if (radiusX <= 0 || std::abs(y - centre.y()) >= radiusY) return {};
    const double rise = (y - centre.y()) / radiusY;
    const double reach = radiusX * std::sqrt(1 - rise * rise);
    return {centre.x() - reach, centre.x() + reach};
}

QPointF CentreOf(const Rect& box) {
    return {box.left + box.Width() / 2.0, box.top + box.Height() / 2.0};
}

Run EllipseRun(const Rect& box, double y) {
    return EllipseRun(CentreOf(box), box.Width() / 2.0, box.Height() / 2.0, y);
}

// Where the edge from `a` to `b` crosses the row.
Run Crossing(QPointF a, QPointF b, double y) {
    // An end exactly on the row counts as above it, so two edges that meet there and go on
    // downwards are crossed once, not twice. Level edges never cross, which avoids a division by
    // zero.
    if ((a.y() <= y) == (b.y() <= y)) return {};
    const double x = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
    return {x, x};
}

// QRegion::setRects takes the rectangles as they are, so they must come sorted by row, then
// column, and must not overlap.
QRegion RegionOf(const std::vector<QRect>& sortedRects) {
    QRegion region;
    if (!sortedRects.empty()) {
        region.setRects(sortedRects.data(), static_cast<int>(sortedRects.size()));
    }
    return region;
}

}  // namespace

// A shape with at most one run in each row. `runOfRow` is given the y of the row's middle.
template <class RunOfRow>
QRegion PixelShapes::Rows(double top, double bottom, RunOfRow runOfRow) const {
    // Bounds turned inside out would break std::clamp, which needs min <= max.
    if (bounds_.IsEmpty()) return {};
    std::vector<QRect> rects;
    const int end = FirstPixel(bottom, bounds_.top, bounds_.bottom);
    for (int y = FirstPixel(top, bounds_.top, bounds_.bottom); y < end; ++y) {
        const Run run = runOfRow(y + 0.5);
        // An empty run puts left at the right bound and right at the left bound, so it adds no
        // rectangle.
        const int left = FirstPixel(run.low, bounds_.left, bounds_.right);
        const int right = FirstPixel(run.high, bounds_.left, bounds_.right);
        if (left < right) rects.emplace_back(left, y, right - left, 1);
    }
    return RegionOf(rects);
}

QRegion PixelShapes::Box(const Rect& box) const {
    const Rect shown = Intersect(box, bounds_);
    return {shown.left, shown.top, shown.Width(), shown.Height()};
}

QRegion PixelShapes::Hairline(Point from, Point to) const {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const QPointF start(from.x + 0.5, from.y + 0.5);
    // From 2 to 5 this covers pixels 2, 3 and 4; from 5 to 2 it covers 5, 4 and 3. Equal ends give
    // an empty run.
    const auto withoutLast = [](int first, int last) {
        return first < last ? Run{first + 0.0, last + 0.0} : Run{last + 1.0, first + 1.0};
    };
    // Divides by dy, so it may be used only where dy is not 0.
    const auto xAt = [&](double y) { return start.x() + (y - start.y()) * dx / dy; };

    // A steep line has one pixel in each row, the one it passes through at the row's middle.
    if (std::abs(dx) < std::abs(dy)) {
        const Run rows = withoutLast(from.y, to.y);
        return Rows(rows.low, rows.high, [&](double y) {
            const double column = std::floor(xAt(y));
            return Run{column, column + 1};
        });
    }
    // A flatter line has in each row the pixels between where it enters and leaves that row. From
    // (0,0) to (4,2) these are pixel 0, then 1 and 2, then 3; the end pixel is cut off by
    // withoutLast.
    return Rows(std::min(from.y, to.y), std::max(from.y, to.y) + 1, [&](double y) {
        Run run = withoutLast(from.x, to.x);
        if (dy != 0) {
            const double enters = xAt(y - 0.5);
            const double leaves = xAt(y + 0.5);
            run.Limit({std::min(enters, leaves), std::max(enters, leaves)});
        }
        return run;
    });
}

QRegion PixelShapes::Stroke(QPointF from, QPointF to, double width) const {
    if (from == to) return {};
    const double radius = width / 2;
    const QPointF along = to - from;
    const QPointF aside =
        QPointF(-along.y(), along.x()) * radius / std::hypot(along.x(), along.y());
    // The shape is convex, so the outermost points of both end circles and both long sides bound
    // its run. For a level line the sides are never crossed, and the two circles alone span the
    // gap.
    const auto runOfRow = [&](double y) {
        Run run = EllipseRun(from, radius, radius, y);
        run.Include(EllipseRun(to, radius, radius, y));
        run.Include(Crossing(from + aside, to + aside, y));
        run.Include(Crossing(from - aside, to - aside, y));
        return run;
    };
    return Rows(std::min(from.y(), to.y()) - radius, std::max(from.y(), to.y()) + radius, runOfRow);
}

QRegion PixelShapes::Ellipse(const Rect& box) const {
    return Rows(box.top, box.bottom, [&](double y) { return EllipseRun(box, y); });
}

QRegion PixelShapes::EllipseInside(const Rect& box, int thickness) const {
    return Rows(box.top, box.bottom, [&](double y) {
        // No pixel that touches the outside is inside, so the outline has no gaps.
        Run run = EllipseRun(box, y);
        // Both neighbours in the row must belong to the ellipse too, and the next two limits ask
        // the same of the rows above and below.
        run = {run.low + 1, run.high - 1};
        run.Limit(EllipseRun(box, y - 1));
        run.Limit(EllipseRun(box, y + 1));
        if (thickness > 1) run.Limit(EllipseRun(box.Inflated(-thickness), y));
        return run;
    });
}

QRegion PixelShapes::Polygon(std::span<const QPointF> corners) const {
    QRegion inside;
    for (size_t i = 0; i < corners.size(); ++i) {
        const QPointF a = corners[i];
        const QPointF b = corners[(i + 1) % corners.size()];
        // Each edge flips all pixels to its right. Between sides at x = 2 and x = 6 a pixel is
        // flipped once and stays in; beyond 6 it is flipped twice and is out again.
        inside ^= Rows(std::min(a.y(), b.y()), std::max(a.y(), b.y()), [&](double y) {
            return Run{Crossing(a, b, y).low, kFar};
        });
    }
    return inside;
}

// The half plane on the left of someone who walks that way on the screen.
QRegion PixelShapes::LeftOf(QPointF origin, QPointF direction) const {
    return Rows(-kFar, kFar, [&](double y) {
        const double below = y - origin.y();
        // A level direction takes whole rows: going right, those above the origin, since y grows
        // downwards.
        if (direction.y() == 0) return below * direction.x() <= 0 ? Run{-kFar, kFar} : Run{};
        const double x = origin.x() + below * direction.x() / direction.y();
        return direction.y() > 0 ? Run{x, kFar} : Run{-kFar, x};
    });
}

QRegion PixelShapes::Sector(QPointF centre, QPointF from, QPointF to) const {
    // Positive when the counter-clockwise way is shorter than half a turn: from right (1,0) to up
    // (0,-1) gives 1. Then a pixel must lie in both half planes; on a longer way one of them is
    // enough. Opposite directions give 0 and pass the test below as a half plane.
    const double turn = from.y() * to.x() - from.x() * to.y();
    if (turn == 0 && QPointF::dotProduct(from, to) >= 0) return Box(bounds_);
    const QRegion afterStart = LeftOf(centre, from);
    const QRegion beforeEnd = LeftOf(centre, -to);
    return turn >= 0 ? afterStart & beforeEnd : afterStart | beforeEnd;
}

QRegion PixelShapes::Stripes(Qt::Orientation along, int size) const {
    const bool columns = along == Qt::Horizontal;
    const int first = columns ? bounds_.left : bounds_.top;
    const int end = columns ? bounds_.right : bounds_.bottom;
    const int period = 2 * size;
    std::vector<QRect> rects;
    // Bands are counted from coordinate 0, not from the bounds, so the pattern stays put when the
    // bounds change. The remainder of a negative number is negative, hence one more period back:
    // first = -5 with size 3 starts at -6. `size` must be positive. Bands may reach past the
    // bounds.
    for (int at = first - first % period - period; at < end; at += period) {
        rects.push_back(columns ? QRect(at, bounds_.top, size, bounds_.Height())
                                : QRect(bounds_.left, at, bounds_.Width(), size));
    }
    return bounds_.IsEmpty() ? QRegion() : RegionOf(rects);
}

}  // namespace odentra
