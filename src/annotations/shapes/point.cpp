/*
 * Draws a position as a cross and lets it be hit, dragged, compared and set. Only the first stored
 * point counts, and every reader checks for an empty list before using it. Display points are kept
 * relative to the display's corner and mapped onto it for hit tests and drawing.
 */
#include "annotations/shapes/point.h"

namespace odentra {
namespace {

constexpr int kArmInImagePixels = 10;
constexpr int kDiscreetArm = 2;

}  // namespace

void CGraphicPoint::SetPoints(const CTopList& points, Point origin, Coordinates coordinates) {
    StorePoints(points, origin, coordinates);
    if (displayPoints_.empty()) return;
    boundRect_ = HandleSquare(displayPoints_[0]);
    handleRects_.push_back(boundRect_);
}

bool CGraphicPoint::HitTest(Point point, const Rect& display) {
    const CTopList points = MappedPoints(display);
    return !points.empty() && HandleSquare(points[0]).Inflated(kGrabMargin).Contains(point);
}

void CGraphicPoint::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    if (!visible_ || displayPoints_.empty()) return;
    const Point position = MappedPoints(display)[0];
    DrawClipped(dc, display, position, position, dragging_, clip);
    BuildHandleRects({position});
}

void CGraphicPoint::DrawClipped(DeviceContext& dc, const Rect& display, Point p, Point /*q*/,
                                bool useXor, const Clip& clip) {
    const SavedState saved(dc);
    if (clip) dc.SetClip(clip);
    // The arm follows the horizontal scale on both axes, so the cross stays symmetrical: at half
    // scale 10 image pixels give an arm of 5. With the measure text hidden it is 2 at any scale.
    const int arm =
        hideMeasureText_ ? kDiscreetArm : Round(kArmInImagePixels * Scale(imageRect_, display).x);
    DrawSegment(dc, {p.x, p.y - arm}, {p.x, p.y + arm}, selected_, useXor);
    DrawSegment(dc, {p.x - arm, p.y}, {p.x + arm, p.y}, selected_, useXor);
}

void CGraphicPoint::MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                               DeviceContext* dc) {
    // One redraw covers the old position, and the one after the move covers the new.
    Redraw(dc, display);
    CGraphicObject::MoveHandle(from, to, display, handle, dc);
    Redraw(dc, display);
}

bool CGraphicPoint::IsSamePosition(const CGraphicPoint& other) const {
    return !displayPoints_.empty() && !other.displayPoints_.empty() &&
           displayPoints_[0] == other.displayPoints_[0];
}

void CGraphicPoint::SetPosition(Point position) {
    if (displayPoints_.empty()) displayPoints_.emplace_back();
    displayPoints_[0] = position;
    // The image point is derived from the display point, so it must be renewed after the change.
    DisplayToImage(imageRect_.Extent());
}

}  // namespace odentra
