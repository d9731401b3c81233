#pragma once

// The exact device pixels of lines and shapes. QPainter's own differ: it draws a line's last
// pixel, makes rectangles a pixel larger, and hits a filled outline twice, which shows under XOR.

#include <QPointF>
#include <QRegion>
#include <span>

#include "platform/geometry.h"

namespace odentra {

/// Makes shapes cut to `bounds`, so the work does not grow with how far one reaches outside.
/// A pixel belongs to a shape when its middle does.
class PixelShapes {
public:
    explicit PixelShapes(const Rect& bounds) : bounds_(bounds) {}

    QRegion Box(const Rect& box) const;
    /// One pixel thick, without the pixel `to`.
    QRegion Hairline(Point from, Point to) const;
    /// With round ends.
    QRegion Stroke(QPointF from, QPointF to, double width) const;
    QRegion Ellipse(const Rect& box) const;
    /// What is left of Ellipse(box) within an outline of this thickness.
    QRegion EllipseInside(const Rect& box, int thickness) const;
    /// By the even-odd rule.
    QRegion Polygon(std::span<const QPointF> corners) const;
    /// Counter-clockwise from one direction to the other; everything when they are the same.
    QRegion Sector(QPointF centre, QPointF from, QPointF to) const;
    /// Every other band of `size` columns, or of so many rows.
    QRegion Stripes(Qt::Orientation along, int size) const;

private:
    template <class RunOfRow>
    QRegion Rows(double top, double bottom, RunOfRow runOfRow) const;
    QRegion LeftOf(QPointF origin, QPointF direction) const;

    Rect bounds_;
};

}  // namespace odentra
