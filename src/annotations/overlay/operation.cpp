/*
 * Keeps what an undo record needs to replay an edit after the display has changed size or the
 * image was mirrored. Positions are held twice, relative to the display origin and in image
 * coordinates, and the image ones are the source when the display differs. MapToDisplay comes
 * before a replay and UnmapFromDisplay after it, with the same rectangle, since one adds the
 * origin that the other takes off.
 */
#include "annotations/overlay/operation.h"

namespace odentra {

// A half turn about a point in the same row changes only x: across column 100, x = 30 becomes 170.
Point MirroredPoint(Point point, int axisX) { return RotatePoint({axisX, point.y}, 180, point); }

COverlayOperation::COverlayOperation(const ObjectList& objects, const Edit& edit, Point origin)
    : objects(objects),
      type(edit.type),
      displayRect(objects.front()->GetDisplayRect()),
      imageRect(objects.front()->GetImageRect()),
      startPoint(edit.start),
      endPoint(edit.end),
      handleRect(edit.handleRect),
      angle(edit.angle),
      centres(edit.centres) {
    // The order matters: this may empty handleRect, and EndDrags may then fill it from a held
    // handle. Both work in device coordinates, so the origin is taken off afterwards.
    SaveSelectedPoints();
    if (type == OperationType::Move) EndDrags();
    startPoint = startPoint - origin;
    endPoint = endPoint - origin;
    handleRect = handleRect.Translated(Point{} - origin);
    const Scale toImage(displayRect, imageRect);
    startImage = toImage(startPoint);
    endImage = toImage(endPoint);
}

void COverlayOperation::SaveSelectedPoints() {
    std::vector<CGraphicSpline::Indices> groups;
    for (const ObjectPtr& object : objects) {
        const auto* spline = dynamic_cast<const CGraphicSpline*>(object.get());
        // One object that does not qualify leaves splineGroups_ empty, as the groups are stored
        // only after the loop.
        if (!spline || spline->GetSelectedPoints().empty()) return;
        groups.push_back(spline->GetSelectedPoints());
    }
    handleRect = {};
    splineGroups_ = std::move(groups);
}

CGraphicSpline::Indices COverlayOperation::SelectedPointsOf(std::size_t index) const {
    return index < splineGroups_.size() ? splineGroups_[index] : CGraphicSpline::Indices{};
}

void COverlayOperation::Forget(const CGraphicObject* object) {
    // Backwards, so that an erasure does not shift the places still to come. The parallel lists
    // may be shorter or empty, hence the checks.
    for (std::ptrdiff_t i = std::ssize(objects); i-- > 0;) {
        if (objects[i].get() != object) continue;
        objects.erase(objects.begin() + i);
        if (i < std::ssize(centres)) centres.erase(centres.begin() + i);
        if (i < std::ssize(splineGroups_)) splineGroups_.erase(splineGroups_.begin() + i);
    }
}

void COverlayOperation::EndDrags() {
    for (const ObjectPtr& object : objects) {
        // A side or corner may have stopped short of the mouse: the move ends where it is.
        const Rect held = object->GetHeldHandleRect();
        if (handleRect.IsEmpty() && !held.IsEmpty()) {
            handleRect = held;
            endPoint = held.Centre();
        }
        object->ReleaseHandle();
    }
}

void COverlayOperation::MapToDisplay(const Rect& display) {
    if (display != displayRect) {
        // Must be asked before startPoint changes. It tells which end the handle sits on, so that
        // the square can be built anew there instead of being scaled.
        const bool handleAtStart = handleRect.Contains(startPoint);
        const Scale toDisplay(imageRect, display);
        startPoint = toDisplay(startImage);
        endPoint = toDisplay(endImage);
        if (!handleRect.IsEmpty()) handleRect = HandleSquare(handleAtStart ? startPoint : endPoint);
    }
    startPoint = startPoint + display.TopLeft();
    endPoint = endPoint + display.TopLeft();
    handleRect = handleRect.Translated(display.TopLeft());
}

void COverlayOperation::UnmapFromDisplay(const Rect& display) {
    startPoint = startPoint - display.TopLeft();
    endPoint = endPoint - display.TopLeft();
    handleRect = handleRect.Translated(Point{} - display.TopLeft());
    displayRect = display;
}

void COverlayOperation::Mirror(int axisX) {
    if (type != OperationType::Move) return;
    const Scale toDisplay(imageRect, displayRect);
    startImage = MirroredPoint(startImage, axisX);
    endImage = MirroredPoint(endImage, axisX);
    startPoint = toDisplay(startImage);
    endPoint = toDisplay(endImage);
    if (handleRect.IsEmpty()) return;
    // The axis is an image column, so the centre goes to the image, is mirrored and comes back.
    // Shifting by the difference keeps the handle's size.
    const Point centre = handleRect.Centre();
    const Point inImage = Scale(displayRect, imageRect)(centre);
    handleRect = handleRect.Translated(toDisplay(MirroredPoint(inImage, axisX)) - centre);
}

}  // namespace odentra
