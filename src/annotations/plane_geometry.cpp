/*
 * Integer pixel geometry for the annotation shapes: boxes, distances, rotation, projection and
 * angles. Results are worked out in double and return to int through Round or Truncate, which also
 * absorb NaN and infinity. The functions share no state. The y axis points down, which fixes the
 * meaning of clockwise, left and the direction codes.
 */
#include "annotations/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace odentra {
namespace {

constexpr double kCoordinateLimit = 1 << 26;
constexpr int kHandleReach = 3;

double Ratio(int to, int from) { return from == 0 ? 0 : static_cast<double>(to) / from; }

// Taking a double matters: an int difference of 50000 squared is 2.5e9, which would overflow int.
double Square(double value) { return value * value; }

}  // namespace

int Truncate(double value) {
    // Must precede the clamp, which passes NaN through, and converting NaN to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

int Round(double value) { return Truncate(value + 0.5); }

Scale::Scale(Size from, Size to)
    : x(Ratio(to.width, from.width)), y(Ratio(to.height, from.height)) {}

Scale::Scale(const Rect& from, const Rect& to) : Scale(from.Extent(), to.Extent()) {}

Rect BoundingBox(const CTopList& points) {
    if (points.empty()) return {};
    Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point point : points) {
        box = {std::min(box.left, point.x), std::min(box.top, point.y),
               std::max(box.right, point.x), std::max(box.bottom, point.y)};
    }
    return box;
}

Point Midpoint(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

double Distance(Point a, Point b) { return std::sqrt(Square(a.x - b.x) + Square(a.y - b.y)); }

int RadiusTo(Point centre, Point rim) {
    return std::max(std::abs(rim.x - centre.x), std::abs(rim.y - centre.y));
}

Rect HandleSquare(Point centre) { return BoxAround(centre, kHandleReach, kHandleReach); }

Rect UndrawnHandleSquare(Point centre) {
    return Rect::Spanning(centre, centre).Inflated(kHandleReach);
}

// Right and bottom are exclusive, hence the extra 1: centre 10 with radius 3 spans 7 to 14, seven
// pixels.
Rect BoxAround(Point centre, int radiusX, int radiusY) {
    return {centre.x - radiusX, centre.y - radiusY, centre.x + radiusX + 1, centre.y + radiusY + 1};
}

Point RotatePoint(Point centre, int degrees, Point point) {
    const double radians = degrees * std::numbers::pi / 180;
    // In double, the sine of pi is about 1.2e-16, so the half turn takes exact factors and is a
    // pure reflection through the centre.
    const double cosine = degrees == 180 ? -1 : std::cos(radians);
    const double sine = degrees == 180 ? 0 : std::sin(radians);
    const Point arm = point - centre;
    return {Round(centre.x + cosine * arm.x - sine * arm.y),
            Round(centre.y + sine * arm.x + cosine * arm.y)};
}

double XOnLine(Point p, Point q, double y) { return (y - p.y) * (q.x - p.x) / (q.y - p.y) + p.x; }

double YOnLine(Point p, Point q, double x) { return (x - p.x) * (q.y - p.y) / (q.x - p.x) + p.y; }

Point ProjectPointOnLine(Point a, Point b, Point p) {
    if (a == b) return a;
    // These two returns also keep XOnLine and YOnLine below from dividing by zero.
    if (a.x == b.x) return {a.x, p.y};
    if (a.y == b.y) return {p.x, a.y};

    // The line and the two axis-parallel paths from p to it form a right triangle, whose altitude
    // divides the hypotenuse as the squares of the legs.
    const double levelX = XOnLine(a, b, p.y);
    const double plumbY = YOnLine(a, b, p.x);
    // When p lies on the line both legs vanish, and the ratio below would be 0/0.
    if (plumbY == p.y || Point{Round(levelX), Round(plumbY)} == p) return p;
    // For a (0,0), b (10,5) and p (4,7): levelX is 14, plumbY is 2 and the ratio is 100/25 = 4, so
    // x = (14 + 4 * 4) / 5 = 6 and y = 3.
    const double ratio = Square(p.x - levelX) / Square(p.y - plumbY);
    // Interpolates along the axis on which the line runs farther, so deriving the other coordinate
    // does not magnify an error.
    if (std::abs(a.y - b.y) < std::abs(a.x - b.x)) {
        const double x = (levelX + p.x * ratio) / (ratio + 1);
        return {Round(x), Round(YOnLine(a, b, x))};
    }
    const double y = (plumbY * ratio + p.y) / (ratio + 1);
    return {Round(XOnLine(a, b, y)), Round(y)};
}

int SignedDistance(Point from, Point to, Point point) {
    const double length = Distance(from, to);
    if (length == 0) return 0;
    const auto normalised = [length](double value) -> double {
        return static_cast<float>(value / length);
    };
    // The constant term that makes the sum zero on the line. The products are taken in double
    // because they can exceed int.
    const double offset = static_cast<double>(to.x) * from.y - static_cast<double>(to.y) * from.x;
    return Round(normalised(to.y - from.y) * point.x - normalised(to.x - from.x) * point.y +
                 normalised(offset));
}

std::optional<double> AngleAt(Point vertex, Point a, Point b, double unitX, double unitY) {
    const double ax = (a.x - vertex.x) * unitX;
    const double ay = (a.y - vertex.y) * unitY;
    const double bx = (b.x - vertex.x) * unitX;
    const double by = (b.y - vertex.y) * unitY;
    const double lengths = std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
    if (lengths == 0) return std::nullopt;
    // Rounding can push the cosine of parallel arms just past 1.
    return std::acos(std::clamp((ax * bx + ay * by) / lengths, -1.0, 1.0));
}

int TruncatedDegrees(double radians) {
    constexpr double kSlack = 1e-9;  // Or an exact 45 degrees can read 44.
    return Truncate(radians * kDegreesPerRadian + kSlack);
}

Direction GetDirectionCode(Point from, Point to) {
    const bool right = from.x < to.x;
    const bool down = from.y < to.y;
    // Coinciding points end here with `down` false, hence Up. Only exact alignment counts as
    // straight: (0,0) to (100,1) is DownRight.
    if (from.x == to.x) return down ? Direction::Down : Direction::Up;
    if (from.y == to.y) return right ? Direction::Right : Direction::Left;
    if (right) return down ? Direction::DownRight : Direction::UpRight;
    return down ? Direction::DownLeft : Direction::UpLeft;
}

}  // namespace odentra
