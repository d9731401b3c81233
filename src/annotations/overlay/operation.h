#pragma once

#include <vector>

#include "annotations/graphic_object.h"
#include "annotations/shapes/spline.h"

namespace odentra {

enum class OperationType : int32_t { None = 0, Add = 1, Delete = 2, Move = 4, RotateSplines = 5 };

/// What was done to some objects, in device coordinates.
struct Edit {
    OperationType type = OperationType::None;

    // Move
    Point start;
    Point end;
    /// Empty when whole objects moved.
    Rect handleRect;

    // RotateSplines
    int angle = 0;
    CTopList centres;
};

/// One undo record. It keeps its objects alive, and its positions follow the display as theirs do.
class COverlayOperation {
public:
    /// `objects` is not empty. Recording a move ends the drag of each.
    COverlayOperation(const ObjectList& objects, const Edit& edit, Point origin);

    void MapToDisplay(const Rect& display);
    void UnmapFromDisplay(const Rect& display);
    /// Follows a mirroring of the image about the column `axisX`.
    void Mirror(int axisX);
    void Forget(const CGraphicObject* object);
    /// The control points that were selected in the spline at this place of `objects`.
    CGraphicSpline::Indices SelectedPointsOf(std::size_t index) const;

    ObjectList objects;
    OperationType type;
    Rect displayRect;
    Rect imageRect;
    /// These three are relative to the display origin, unless mapped.
    Point startPoint;
    Point endPoint;
    Rect handleRect;
    Point startImage;
    Point endImage;
    int angle;
    CTopList centres;

private:
    void SaveSelectedPoints();
    void EndDrags();

    /// One entry for each object when all are splines with selected control points, else none.
    std::vector<CGraphicSpline::Indices> splineGroups_;
};

/// The image point opposite `point` across the column `axisX`.
Point MirroredPoint(Point point, int axisX);

}  // namespace odentra
