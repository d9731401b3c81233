/*
 * Draws, hit-tests and resizes an upright rectangle held as two opposite points. Corners are named
 * by which point supplies each coordinate, not by where they lie, so mirrored or turned rectangles
 * need no reordering. MoveHandle picks a corner once and keeps it in dragCorner_ until
 * ReleaseHandle, and both dragging and drawing refresh the bounds through UpdateBoundsAndHandles.
 */
#include "annotations/shapes/rectangle.h"

#include <algorithm>

namespace odentra {
namespace {

constexpr int kMinSide = 16;
constexpr int kEdgeReach = 2;

bool IsLeft(Corner corner) { return corner == Corner::TopLeft || corner == Corner::BottomLeft; }

bool IsTop(Corner corner) { return corner == Corner::TopLeft || corner == Corner::TopRight; }

// Moves the dragged corner along one axis, but never nearer to the opposite corner than the least
// side, nor past it. A mirrored or turned rectangle may have its last point anywhere, so the corner
// keeps the side it lay on before the move; when the two are level, the last point's coordinate
// goes low and the first point's high, as on an unturned rectangle.
void DragEdge(int& dragged, int opposite, bool draggedIsLast, int delta) {
    // The side is decided before the delta is added; afterwards a far drag would look like a swap.
    // With dragged 100, opposite 150 and delta 60, the sum 160 is held at 134.
    const bool staysLow = dragged == opposite ? draggedIsLast : dragged < opposite;
    dragged += delta;
    dragged =
        staysLow ? std::min(dragged, opposite - kMinSide) : std::max(dragged, opposite + kMinSide);
}

}  // namespace

CGraphicRectangle::CGraphicRectangle() : CGraphicObject(ToolKind::Rectangle) {
    hollow_ = kOutlineOnly;
}

void CGraphicRectangle::SetPoints(const CTopList& points, Point origin, Coordinates coordinates) {
    CGraphicObject::SetPoints(points, origin, coordinates);
    const Rect& box = boundRect_;
    // GetHeldHandleRect relies on this order: bottom left, top right, top left, bottom right.
    handleRects_ = {UndrawnHandleSquare({box.left, box.bottom}),
                    UndrawnHandleSquare({box.right, box.top}), UndrawnHandleSquare(box.TopLeft()),
                    UndrawnHandleSquare(box.BottomRight())};
}

// Left and top come from the last point, right and bottom from the first. With first (10, 20) and
// last (50, 60), TopLeft is therefore (50, 60), although it lies at the lower right. There must be
// at least one point.
Point CGraphicRectangle::CornerPoint(Corner corner) const {
    const Point first = displayPoints_.front();
    const Point last = displayPoints_.back();
    return {IsLeft(corner) ? last.x : first.x, IsTop(corner) ? last.y : first.y};
}

void CGraphicRectangle::UpdateBoundsAndHandles() {
    boundRect_ = Rect::Spanning(displayPoints_.back(), displayPoints_.front());
    BuildHandleRects({CornerPoint(Corner::BottomRight), CornerPoint(Corner::TopLeft),
                      CornerPoint(Corner::TopRight), CornerPoint(Corner::BottomLeft)});
}

Rect CGraphicRectangle::GetHeldHandleRect() const {
    switch (dragCorner_) {
        case Corner::BottomLeft: return GetHandleRect1();
        case Corner::TopRight: return GetHandleRect2();
        case Corner::TopLeft: return GetHandleRect3();
        case Corner::BottomRight: return GetHandleRect4();
        case Corner::None: break;
    }
    return {};
}

bool CGraphicRectangle::HitTest(Point point, const Rect& display) {
    const Mapped mapped(*this, display);
    if (hollow_ != kOutlineOnly) return boundRect_.Inflated(kGrabMargin).Contains(point);
    // Only a band around the outline counts, so that objects inside can still be reached. For a
    // box from 10 to 50 on both axes, (9, 30) hits and (30, 30) does not.
    return boundRect_.Inflated(kEdgeReach).Contains(point) &&
           !boundRect_.Inflated(-kEdgeReach).Contains(point);
}

Rect CGraphicRectangle::HitTestHandles(Point& point) {
    // While a corner is held, the other handles do not respond.
    if (dragCorner_ == Corner::None) return CGraphicObject::HitTestHandles(point);
    const Rect handle = GetHeldHandleRect();
    return handle.Contains(point) ? handle : Rect{};
}

void CGraphicRectangle::Draw(DeviceContext& dc, const Rect& display, const Clip& /*clip*/) {
    if (!visible_ || displayPoints_.empty()) return;
    const Mapped mapped(*this, display);
    // Must come before DrawClipped, which ignores the points it is given and draws boundRect_.
    UpdateBoundsAndHandles();
    DrawClipped(dc, display, displayPoints_.back(), displayPoints_.front(), dragging_,
                std::nullopt);
}

void CGraphicRectangle::DrawClipped(DeviceContext& dc, const Rect& display, Point /*p*/,
                                    Point /*q*/, bool useXor, const Clip& clip) {
    const SavedState saved(dc);
    dc.SetClip(clip);
    dc.IntersectClip(display);
    SelectPenFor(dc, selected_, useXor);
    const Brush ownBrush = dc.SelectBrush(hollow_ == kOutlineOnly ? kNullBrush : colour_);
    dc.DrawRectangle(boundRect_);
    // Put back before the handles are drawn, so that they do not take the rectangle's fill.
    dc.SelectBrush(ownBrush);
    DrawSelectedHandles(dc, useXor);
}

void CGraphicRectangle::DragCorner(Point delta) {
    Point& first = displayPoints_.front();
    Point& last = displayPoints_.back();
    // The corner's coordinates are the last point's on the axes where it lies as the top left does.
    const bool xOfLast = IsLeft(dragCorner_);
    const bool yOfLast = IsTop(dragCorner_);
    // The opposite corner owns the other two coordinates and so stays fixed. For BottomLeft, x is
    // the last point's and y the first's.
    DragEdge(xOfLast ? last.x : first.x, xOfLast ? first.x : last.x, xOfLast, delta.x);
    DragEdge(yOfLast ? last.y : first.y, yOfLast ? first.y : last.y, yOfLast, delta.y);
}

void CGraphicRectangle::MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                                   DeviceContext* dc) {
    if (displayPoints_.empty()) return;
    Redraw(dc, display);
    {
        const Mapped mapped(*this, display);
        // An empty handle moves the whole rectangle, but not while a corner is held.
        if (handle.IsEmpty() && dragCorner_ == Corner::None) {
            for (Point& point : displayPoints_) point = point + (to - from);
        }
        for (const Corner corner :
             {Corner::TopLeft, Corner::BottomRight, Corner::BottomLeft, Corner::TopRight}) {
            const bool free = dragCorner_ == Corner::None || dragCorner_ == corner;
            // Where corners overlap, the first in this order wins, and the break keeps a move to
            // one corner. A held corner moves only while it lies within the handle passed in.
            if (free && handle.Contains(CornerPoint(corner))) {
                dragCorner_ = corner;
                DragCorner(to - from);
                break;
            }
        }
        UpdateBoundsAndHandles();
    }
    // The mapping ends with the block above, so the points are relative to the display's corner
    // again when the move is committed.
    CommitMove();
    Redraw(dc, display);
}

}  // namespace odentra
