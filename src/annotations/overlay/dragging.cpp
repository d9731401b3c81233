// Moving and turning objects with the mouse.

#include <algorithm>
#include <cmath>

#include "annotations/overlay/overlay_manager.h"

namespace odentra {
namespace {

// These are repainted at every step of a drag; all others are drawn with XOR.
bool IsRepaintedWhileDragged(const CGraphicObject& object) {
    // A kind that matches none of these is flagged as dragging by PrepareToMove and is not
    // invalidated at each step.
    return object.IsAngle() || object.Is4PointAngle() || object.IsLine() || object.IsEllipse() ||
           object.IsText() || object.IsImplant() || object.IsArrow() || object.IsSegment() ||
           object.IsRectangle();
}

// A vertical run returns 90 instead of dividing by zero. The slope ignores direction: (1, 1) and
// (-1, -1) both give 45.
double SlopeInDegrees(Point run) {
    return run.x == 0 ? 90 : std::atan(static_cast<double>(run.y) / run.x) * kDegreesPerRadian;
}

CGraphicSpline* AsSpline(const ObjectPtr& object) {
    return dynamic_cast<CGraphicSpline*>(object.get());
}

}  // namespace

void COverlayMgnt::SetMoveMode(bool move) {
    moveMode_ = move;
    // Notes where the selection lies before it moves, so that ClearHandles can repaint those
    // places.
    if (move) CollectSelectionRects();
}

void COverlayMgnt::CollectSelectionRects() {
    for (const ObjectPtr& object : selection_) {
        rectList_.push_back(object->GetInvalidateRectFor(displayRect_));
    }
}

void COverlayMgnt::ClearHandles(const ObjectList& list) {
    for (const ObjectPtr& object : list) object->SetDragging(false);
    for (const Rect& rect : rectList_) Invalidate(rect);
}

bool COverlayMgnt::SplineHandleHit(Point point) {
    CGraphicSpline* spline = selection_.size() == 1 ? AsSpline(selection_.front()) : nullptr;
    // Names the base class to test its handle rectangles directly. DragOne reads the stored
    // result, so this has to run before the drag.
    splineHandleHit_ = spline && spline->AreHandlesShown() &&
                       !spline->CGraphicObject::HitTestHandles(point).IsEmpty();
    return splineHandleHit_;
}

// Outside move mode a drag selects by band. In move mode, equal start and end points mean a click,
// and a real drag with nothing selected does nothing.
void COverlayMgnt::OnEndDrag(const Drag& drag) {
    if (!window_) return;
    if (!moveMode_) {
        SelectByBand(drag);
    } else if (drag.start == drag.end) {
        Click(drag);
    } else if (selection_.size() == 1) {
        DragOne(drag);
    } else if (!selection_.empty()) {
        DragSeveral(drag);
    }
}

void COverlayMgnt::DragOne(Drag drag) {
    const ObjectPtr object = selection_.front();
    const CGraphicSpline* spline = AsSpline(object);
    Rect startHandle;
    Rect endHandle;
    // A spline's handles count only if no points are selected and SplineHandleHit found one;
    // otherwise the spline moves as a whole.
    if (!spline || (spline->GetSelectedPoints().empty() && splineHandleHit_)) {
        startHandle = object->HitTestHandles(drag.start);
        // A handle found only at the end point serves the finished move. While the button is down,
        // it causes no step.
        if (startHandle.IsEmpty()) endHandle = object->HitTestHandles(drag.end);
    }
    const bool whole = startHandle.IsEmpty() && endHandle.IsEmpty();
    // A perpendicular line moves only by its free end.
    if (whole && object->IsOrthoLine()) return;

    // The button is up, so the move is over and is recorded. With the button down, each call is
    // one step of the drag.
    if (!drag.buttonDown) {
        const Rect handle = startHandle.IsEmpty() ? endHandle : startHandle;
        FinishMove(drag, whole && spline ? rubberRect_ : handle, whole);
    } else if (!startHandle.IsEmpty() || (whole && !object->IsEllipse())) {
        DragSelection(selection_, startHandle, drag.end, drag.start);
        if (spline) ClearHandles(selection_);
    }
}

void COverlayMgnt::DragSeveral(const Drag& drag) {
    if (!drag.buttonDown) return FinishMove(drag, {}, true);
    // A rotation centre turns the step into a rotation; the mouse positions are then not used.
    if (drag.rotationCentre) {
        RotateListBy(selection_, *drag.rotationCentre, drag.rotationAngle);
    } else {
        DragSelection(selection_, {}, drag.end, drag.start);
    }
    // AsSpline serves as the predicate, with null as false. One spline is enough to clear the
    // handles of the whole selection.
    if (std::any_of(selection_.begin(), selection_.end(), AsSpline)) ClearHandles(selection_);
}

void COverlayMgnt::FinishMove(const Drag& drag, const Rect& handle, bool whole) {
    for (const ObjectPtr& object : selection_) {
        KeepPerpendicular(object);
        // A spline's points have followed the mouse already; its curve and centre have not.
        if (CGraphicSpline* spline = AsSpline(object)) {
            spline->Refresh();
            if (whole) {
                // A drag from (100, 100) to (130, 90) passes the offset (30, -10).
                spline->AdjustRotationCentre(CentreAdjustment::Offset, displayRect_,
                                             drag.end - drag.start);
            }
        }
    }
    PushOperation(selection_, {OperationType::Move, drag.start, drag.end, handle});
}

// Must run before the object changes: Invalidate then covers the old place, and the callers
// invalidate the new one afterwards.
void COverlayMgnt::PrepareToMove(CGraphicObject& object) const {
    if (IsRepaintedWhileDragged(object)) {
        Invalidate(object);
    } else {
        object.SetDragging(true);
    }
    object.MarkModified();
}

void COverlayMgnt::DragSelection(const ObjectList& list, const Rect& handle, Point to, Point from) {
    const std::unique_ptr<DeviceContext> dc = WindowContext();
    if (!dc) return;
    // Copied because the loop overwrites rubberRect_. Every spline is moved with the same band,
    // and two splines dragged by 5 shift it by 5, not 10.
    const Rect band = rubberRect_;
    for (const ObjectPtr& object : list) {
        PrepareToMove(*object);
        if (object->IsText()) object->SetActive(false);
        if (object->IsSpline() && !band.IsEmpty()) {
            object->SetMoving(true);
            object->MoveHandle(from, to, displayRect_, band, dc.get());
            object->SetMoving(false);
            rubberRect_ = band.Translated(to - from);
        } else {
            const Rect grip = list.size() > 1 ? HandleInGroup(*object, handle) : handle;
            object->MoveHandle(from, to, displayRect_, grip, dc.get());
        }
        // Comes before UpdateMeasure, so that the measure is taken from the corrected line.
        if (object->IsOrthoLine()) KeepPerpendicular(object);
        UpdateMeasure(*object);
        if (!object->IsDragging()) Invalidate(*object);
    }
}

// Among several, each object moves as a whole. An ellipse does so only by its centre's handle.
Rect COverlayMgnt::HandleInGroup(CGraphicObject& object, const Rect& handle) const {
    if (object.IsImplant()) return {};
    if (!object.IsEllipse() || !handle.IsEmpty() || object.GetDisplayPoints().empty()) {
        return handle;
    }
    // The handle square needs display coordinates, so the mapping must be in place when the point
    // is read.
    const Mapped mapped(object, displayRect_);
    return HandleSquare(object.GetDisplayPoints().front());
}

void COverlayMgnt::RotateSelection(const ObjectList& list, Point previousMouse, Point currentMouse,
                                   Point centre) {
    double degrees = SlopeInDegrees(previousMouse - centre) - SlopeInDegrees(currentMouse - centre);
    // A slope jumps by half a turn where the mouse crosses the vertical.
    if (degrees > 90) degrees -= 180;
    // Brings the turn into the range above -90 up to 90. Around the centre (0, 0), a mouse going
    // from (1, -10) to (-1, -10) gives about -84.3 - 84.3 = -168.6, which becomes 11.4.
    if (degrees <= -90) degrees += 180;
    RotateListBy(list, centre, Truncate(degrees));
}

void COverlayMgnt::RotateListBy(const ObjectList& list, Point centre, int degrees) {
    for (const ObjectPtr& object : list) {
        PrepareToMove(*object);
        object->Rotate(centre, degrees);
        if (!object->IsDragging()) Invalidate(*object);
    }
}

// Returns false when nothing is selected.
bool COverlayMgnt::RotateSelectionBy(Point centre, int degrees) {
    RotateListBy(selection_, centre, degrees);
    return !selection_.empty();
}

// Invalidates nothing, so repainting is left to the caller. The result is true even if no object
// has this id.
bool COverlayMgnt::RotateTracing(Point centre, int degrees, int32_t tracingId) {
    for (const ObjectPtr& object : GetTracingObjects()) {
        if (object->GetTracingId() != tracingId) continue;
        object->Rotate(centre, degrees);
        object->MarkModified();
    }
    return true;
}

void COverlayMgnt::RotateSplines(const ObjectList& list, int degrees, const CTopList& centres) {
    // Centres are matched to objects by index, and objects that are no splines need an entry too.
    // Lists of different lengths leave everything unturned.
    if (degrees == 0 || list.size() != centres.size()) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        CGraphicObject& object = *list[i];
        if (!object.IsSpline()) continue;
        object.SetDragging(false);
        // Invalidated on both sides of the turn, to repaint the old and the new place.
        Invalidate(object);
        object.RotateAbout(centres[i], degrees);
        Invalidate(object);
    }
}

void COverlayMgnt::RotateSelectedSplines(int degrees, const CTopList& centres) {
    RotateSplines(selection_, degrees, centres);
}

}  // namespace odentra
