#pragma once

#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace odentra {

using CTopList = std::vector<Point>;

inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

/// Truncates toward zero and saturates far outside any picture, yet so early that sums of a few
/// coordinates cannot overflow. Every computed coordinate passes through here; NaN gives 0.
int Truncate(double value);
/// Adds one half and truncates, also below zero: -10 gives -9.
int Round(double value);

/// The factors that take one extent to another; 0 on an axis without extent.
struct Scale {
    Scale(Size from, Size to);
    Scale(const Rect& from, const Rect& to);

    Point operator()(Point point) const { return {Round(x * point.x), Round(y * point.y)}; }
    Point Truncated(Point point) const { return {Truncate(x * point.x), Truncate(y * point.y)}; }

    double x;
    double y;
};

/// Stored pen widths and font heights count in this fraction of the display's mean side.
inline constexpr int kUnitsPerDisplay = 16384;

constexpr int MeanSide(const Rect& display) {
    return static_cast<int>((int64_t{display.Width()} + display.Height()) / 2);
}

/// The smallest rectangle whose edges pass through all the points; empty for none.
Rect BoundingBox(const CTopList& points);
Point Midpoint(Point a, Point b);
double Distance(Point a, Point b);
/// The radius of a circle that is dragged out to `rim`: the longer of the two ways along the axes.
int RadiusTo(Point centre, Point rim);

/// How far from a handle's square the mouse still hits it.
inline constexpr int kGrabMargin = 4;

/// The seven pixels square with `centre` in its middle.
Rect HandleSquare(Point centre);
/// Until they are first drawn, rectangles and ellipses have handles one pixel smaller.
Rect UndrawnHandleSquare(Point centre);
/// The box of the ellipse that reaches the radii to either side of the pixel `centre`.
Rect BoxAround(Point centre, int radiusX, int radiusY);

/// A positive angle turns clockwise on the screen.
Point RotatePoint(Point centre, int degrees, Point point);

/// The line through `p` and `q` must not be horizontal for XOnLine, nor vertical for YOnLine.
double XOnLine(Point p, Point q, double y);
double YOnLine(Point p, Point q, double x);
/// The foot of the perpendicular from `p` onto the line through `a` and `b`.
Point ProjectPointOnLine(Point a, Point b, Point p);
/// Positive when `point` is on the left of someone going from `from` to `to` on the screen; 0
/// when those two coincide.
int SignedDistance(Point from, Point to, Point point);

/// The angle at `vertex`, 0 to pi, with a pixel `unitX` wide and `unitY` high. None when an arm
/// has no length.
std::optional<double> AngleAt(Point vertex, Point a, Point b, double unitX = 1, double unitY = 1);
/// Whole degrees, rounded down.
int TruncatedDegrees(double radians);

/// As seen on the screen.
enum class Direction {
    UpRight = 1,
    DownRight = 2,
    DownLeft = 3,
    UpLeft = 4,
    Up = 5,
    Right = 6,
    Down = 7,
    Left = 8,
};

/// Up when the points coincide.
Direction GetDirectionCode(Point from, Point to);

}  // namespace odentra
