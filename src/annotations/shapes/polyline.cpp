/*
 * Draws and drags open chains of points, and scales free-hand strokes with sub-pixel remainders. A
 * drag goes from MoveHandle through DragPoints, which edits the mapped display points, to
 * CommitMove. The grabbed index lives on between calls, so a drag keeps its point even when the
 * pointer outruns the handle.
 */
#include "annotations/shapes/polyline.h"

#include <algorithm>

namespace odentra {
namespace {

constexpr Point kHandleShift{-2, -2};

// Scales one coordinate together with its remainder, and keeps the new remainder.
int ScalePrecisely(int coordinate, double factor, double& remainder) {
    // A remainder of 0.5 or more means the coordinate was rounded up, so one comes off before the
    // fraction is added: 4 with 0.75 stands for 3.75, and factor 4 gives 15, not 16.
    const double exact = factor * (coordinate - (remainder >= 0.5 ? 1 : 0) + remainder);
    const int rounded = Round(exact);
    remainder = exact - (rounded <= exact ? rounded : rounded - 1);
    return rounded;
}

}  // namespace

Rect CGraphicPolyline::HitTestHandles(Point& point) {
    // A remembered handle is returned without testing the point.
    if (rememberedHandle_) return HandleRectAt(*rememberedHandle_);
    for (const Rect& handle : handleRects_) {
        if (handle.Contains(point)) return handle;
    }
    return {};
}

void CGraphicPolyline::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    if (!visible_) return;
    const Mapped mapped(*this, display);
    if (!IsHandFreeLine()) BuildHandleRects(displayPoints_);
    for (std::size_t i = 1; i < displayPoints_.size(); ++i) {
        DrawClipped(dc, display, displayPoints_[i - 1], displayPoints_[i], dragging_, clip);
    }
}

void CGraphicPolyline::MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                                  DeviceContext* dc) {
    // DragPoints puts all points on `to` while active_ is set, so it must be off for a whole-line
    // move to keep the shape.
    if (handle.IsEmpty()) active_ = false;
    if (dragging_) Redraw(dc, display);
    DragPoints(from, to, display, handle);
    CommitMove();
    if (dragging_) Redraw(dc, display);
    if (handle.IsEmpty()) active_ = true;
}

void CGraphicPolyline::DragPoints(Point from, Point to, const Rect& display, const Rect& handle) {
    const Mapped mapped(*this, display);
    if (handle.IsEmpty()) {
        for (Point& point : displayPoints_) point = active_ ? to : point + (to - from);
        return;
    }
    const Rect reach = handle.Translated(kHandleShift);
    for (std::size_t i = 0; i < displayPoints_.size() && !grabbedPoint_; ++i) {
        if (!reach.Contains(displayPoints_[i])) continue;
        // While moving_, each point within reach shifts by the drag distance and none is grabbed.
        // Otherwise the first one in reach is grabbed, which ends the loop, and it jumps to `to`
        // below.
        if (moving_) {
            displayPoints_[i] = displayPoints_[i] + (to - from);
        } else {
            grabbedPoint_ = i;
        }
    }
    if (grabbedPoint_ && *grabbedPoint_ < displayPoints_.size()) {
        displayPoints_[*grabbedPoint_] = to;
    }
}

void CGraphicHandFreeLine::SetPoints(const CTopList& points, Point origin,
                                     Coordinates coordinates) {
    CGraphicPolyline::SetPoints(points, origin, coordinates);
    precisePoints_.resize(precisePoints_.size() + displayPoints_.size());
    handleRects_.clear();
}

void CGraphicHandFreeLine::MapToDisplay(const Rect& display) {
    if (!rescale_) return CGraphicPolyline::MapToDisplay(display);

    const Scale scale(imageRect_, display);
    // A copy has points but no remainders yet.
    precisePoints_.resize(std::max(precisePoints_.size(), imagePoints_.size()));
    displayPoints_.resize(imagePoints_.size());
    for (std::size_t i = 0; i < imagePoints_.size(); ++i) {
        // The display's corner is added after scaling, so the remainders hold only what rounding
        // lost.
        displayPoints_[i] = Point{ScalePrecisely(imagePoints_[i].x, scale.x, precisePoints_[i].x),
                                  ScalePrecisely(imagePoints_[i].y, scale.y, precisePoints_[i].y)} +
                            display.TopLeft();
    }
}

}  // namespace odentra
