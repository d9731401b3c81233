#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "annotations/graphic_object.h"
#include "annotations/overlay/operation.h"
#include "annotations/shapes/ortho_line.h"
#include "platform/window.h"

namespace odentra {

class CDrawingStore;

/// Millimetres per image pixel.
struct PixelSize {
    double x = 0;
    double y = 0;
    /// Set while a quarter turn has exchanged the two. Circles and implants are sized by axis, and
    /// would change with the turn unless they went by the sizes as they were.
    bool exchanged = false;

    PixelSize BeforeTurn() const { return exchanged ? PixelSize{y, x} : *this; }
};

/// What the mouse did, in device coordinates.
struct Drag {
    /// While the button is down `start` is the position reported last; once it is up, the position
    /// where it went down.
    Point start;
    Point end;
    bool buttonDown = false;
    /// Leaves the rest of the selection alone.
    bool controlDown = false;
    /// Makes a selection of several objects turn rather than move.
    std::optional<Point> rotationCentre;
    int rotationAngle = 0;
};

/// The graphic objects of one view of an image: it measures them, maps them to the display, and
/// carries their editing with its undo history. The window and the store are borrowed, and either
/// may be absent; what needs one does nothing then.
class COverlayMgnt {
public:
    static constexpr std::size_t kMaxOperations = 40;

    COverlayMgnt() = default;
    COverlayMgnt(const COverlayMgnt&) = delete;
    COverlayMgnt& operator=(const COverlayMgnt&) = delete;
    virtual ~COverlayMgnt() = default;

    // The view (overlay_manager.cpp).
    Window* GetWindow() const { return window_; }
    void SetWindow(Window* window) { window_ = window; }
    const Rect& GetDisplayRect() const { return displayRect_; }
    Point GetDisplayOrigin() const { return displayRect_.TopLeft(); }
    /// Without a rectangle, takes the window's client area and answers whether there is one. With
    /// one, answers whether it is the same as before.
    bool SetDisplayRect(const std::optional<Rect>& rect, const Clip& clip = std::nullopt);
    /// Makes the next full drawing recompute the display points from the image points.
    void SetDisplayChanged(bool changed) { displayChanged_ = changed; }
    /// Keeps SetDisplayRect with the same rectangle from counting as a change.
    void SetSkipUnchangedRect(bool skip) { skipUnchangedRect_ = skip; }
    bool IsInDisplayRect(Point point) const { return displayRect_.Contains(point); }
    void InvalidateObjects(bool selectedOnly);
    virtual void MirrorAll();

    // The objects (overlay_manager.cpp). Every list has its newest entry first.
    const ObjectList& GetObjects() const { return objects_; }
    ObjectList GetTracingObjects() const;
    bool AreObjectsShown() const { return objectsShown_; }
    void ShowObjects(bool show);
    void SetHideMeasureTextAll(bool hide);
    /// The position of the first entry that is equal to `object`.
    static std::optional<std::size_t> FindObject(const ObjectList& list,
                                                 const CGraphicObject& object);
    /// The newest visible object at `point`; only the second form finds locked ones.
    ObjectPtr ObjectAtPoint(Point point) const;
    ObjectPtr ObjectAtPointAny(Point point) const;
    /// The centre of each object, relative to the display origin.
    CTopList CollectCentres(const ObjectList& list) const;
    /// Updates the store's record of the object, but for its points.
    void WriteBackObject(const CGraphicObject& object);

    struct Bytes {
        uint8_t high = 0;
        uint8_t low = 0;
    };
    static Bytes SplitWord(uint16_t word);

    // Pens (overlay_manager.cpp). Implants keep theirs.
    Colour GetDefaultColour() const { return defaultPen_.colour; }
    void SetDefaultPen(const Pen& pen) { defaultPen_ = pen; }
    /// These two also become the default.
    void SetSelectionColour(Colour colour);
    void SetSelectionWidth(int width);
    /// Tracing 0 stands for all.
    void SetTracingPen(Colour colour, int32_t tracingId, int widthDelta);

    // Measuring (measuring.cpp).
    const PixelSize& GetPixelSize() const { return pixelSize_; }
    void SetPixelSize(const PixelSize& size) { pixelSize_ = size; }
    void UpdateMeasure(CGraphicObject& object) const;
    void UpdateAllMeasures();
    /// Millimetres between two display positions.
    double GetImageDistance(Point a, Point b) const;

    // Perpendicular lines (measuring.cpp).
    ReferencePtr GetCurrentReference() const { return currentReference_.lock(); }
    /// Makes the line at `point` the current reference, when it can be one.
    bool PickReference(Point point);
    /// None without a current reference.
    std::optional<Point> ProjectOntoReference(Point point) const;
    /// Puts the line's foot back on its reference, which becomes the current one.
    void AttachOrthoLine(CGraphicOrthoLine& line);
    void RedrawDependents(const CGraphicOrthoRef& reference);
    /// The position among the objects of its kind, oldest first; -1 when it is not shown.
    int ReferenceOrdinal(CGraphicOrthoRef& reference) const;
    /// Renews the reference indices, also in the store.
    void UpdateOrthoLines();
    /// The point nearest to `point` on the line through `anchor` at right angles to `direction`.
    static Point GetPerpendicularFoot(Point direction, Point anchor, Point point);

    // Selection (selection.cpp).
    const ObjectList& GetSelection() const { return selection_; }
    bool IsSelectedObject(const CGraphicObject& object) const;
    void AddToSelection(const ObjectPtr& object);
    void Deselect(ObjectPtr object);
    void DeselectAll();
    /// Takes the objects off the list; they still say that they are selected.
    void RemoveFromSelection(ObjectList list);
    void SelectAll();
    void SelectTracing(int32_t tracingId);
    void SelectOldest();
    void SelectNewest();
    /// From a single selected object to its newer or its older neighbour.
    void SelectPrevious();
    void SelectNext();
    /// Deselects those of the rubber list that have no point in `band`.
    void SelectInRect(const Rect& band);
    void SetRubberRect(const Rect& band);
    bool IsActiveMode() const { return activeMode_; }
    void SetActiveObject(bool active, CGraphicObject* object);
    /// Brings up the next object under `object` at `point`; `object` itself when there is none.
    ObjectPtr CycleObjectAt(ObjectPtr object, Point point);
    /// With a reference line go its perpendicular lines.
    void DeleteSelection();

    // Dragging and turning (dragging.cpp).
    bool IsMoveMode() const { return moveMode_; }
    /// In move mode a drag moves the selection; otherwise it selects.
    void SetMoveMode(bool move);
    void CollectSelectionRects();
    /// Ends the objects' XOR drawing and has the places repainted where the selection was.
    void ClearHandles(const ObjectList& list);
    /// Notes, for OnEndDrag, whether a shown handle of the one selected spline lies at `point`.
    bool SplineHandleHit(Point point);
    void OnEndDrag(const Drag& drag);
    void DragSelection(const ObjectList& list, const Rect& handle, Point to, Point from);
    void RotateSelection(const ObjectList& list, Point previousMouse, Point currentMouse,
                         Point centre);
    void RotateListBy(const ObjectList& list, Point centre, int degrees);
    /// False when nothing is selected.
    bool RotateSelectionBy(Point centre, int degrees);
    bool RotateTracing(Point centre, int degrees, int32_t tracingId);
    void RotateSplines(const ObjectList& list, int degrees, const CTopList& centres);
    void RotateSelectedSplines(int degrees, const CTopList& centres);

    // Feedback during a drag (feedback.cpp). Drawing an XOR figure again erases it.
    virtual void DrawRubberRect(const Rect& rect);
    virtual void DrawRubberLine(Point /*from*/, Point /*to*/) {}
    virtual void DrawRubberCircle(Point centre, Point rim);
    void DrawRubberPolyline(const CTopList& points);
    /// Writes the angle between the first of `points` and `mouse` at the last, and gives its box.
    Rect DrawAngleLabel(const CTopList& points, Point mouse);

    // The undo history (history.cpp). Positions count from the newest record.
    /// Discards what could have been redone. An edit that changes nothing is not recorded.
    void PushOperation(const ObjectList& list, const Edit& edit);
    void Undo();
    void Redo();
    /// Discards the newest record; the objects that it added go with it.
    void CancelLastOperation();
    void DeleteOperation(std::size_t position);
    void ForgetObject(const CGraphicObject* object);
    bool IsUndoneToEnd() const { return undoneCount_ > 0 && undoneCount_ == operations_.size(); }
    bool IsJustPushed() const { return undoneCount_ == 0 && !operations_.empty(); }
    /// The record that Undo would revert, or the oldest once all are undone.
    std::optional<std::size_t> GetCurrentOperation() const;
    /// None, or empty, where there is no record.
    OperationType GetOperationType(std::size_t position) const;
    ObjectList GetOperationObjects(std::size_t position) const;
    OperationType GetLastOperationType() const { return GetOperationType(0); }
    ObjectList GetLastOperationObjects() const { return GetOperationObjects(0); }
    Rect GetLastOperationHandleRect() const;

protected:
    enum class Reach { Display, Window };

    /// Null without a window.
    std::unique_ptr<DeviceContext> WindowContext(Reach reach = Reach::Display) const;
    /// A context with the XOR pen of rubber figures; null too while the objects are hidden.
    std::unique_ptr<DeviceContext> FeedbackContext(Reach reach) const;
    void XorRectangle(const Rect& rect, Reach reach) const;
    void XorCircle(Point centre, Point rim, Reach reach) const;
    /// The clip for drawing objects; an empty clip rectangle stands for none here.
    Clip DrawingClip() const;
    /// Every object that an undo record holds, once.
    ObjectList ObjectsInHistory() const;

    Window* window_ = nullptr;
    CDrawingStore* store_ = nullptr;
    Size imageSize_;
    double zoom_ = 1;
    PixelSize pixelSize_;
    Rect displayRect_;
    Rect clipRect_;
    Rect rubberRect_;
    bool displayChanged_ = false;
    Pen defaultPen_{.colour = kWhite};
    ObjectList objects_;
    /// Objects that a rubber band leaves selected.
    ObjectList rubberList_;
    std::weak_ptr<CGraphicOrthoRef> currentReference_;

private:
    enum class Replay { Backward, Forward };

    void Invalidate(const Rect& rect) const;
    void Invalidate(CGraphicObject& object) const;
    void ChangePen(CGraphicObject& object, int width, Colour colour) const;
    void MirrorObject(CGraphicObject& object) const;
    /// Re-attaches a perpendicular line, or those that stand on a reference line.
    void KeepPerpendicular(const ObjectPtr& object);

    void SelectOnly(std::size_t position);
    std::optional<std::size_t> PositionOfSingleSelection() const;
    void SelectByBand(const Drag& drag);
    void Click(const Drag& drag);

    void DragOne(Drag drag);
    void DragSeveral(const Drag& drag);
    void FinishMove(const Drag& drag, const Rect& handle, bool whole);
    Rect HandleInGroup(CGraphicObject& object, const Rect& handle) const;
    void PrepareToMove(CGraphicObject& object) const;

    void TakeOut(const ObjectList& list);
    void PutBack(const ObjectList& list);
    void ReplayOperation(COverlayOperation& operation, Replay direction);
    void ReplayMove(COverlayOperation& operation, Replay direction);
    void ReplayRotation(COverlayOperation& operation, int degrees);

    ObjectList hiddenObjects_;
    ObjectList selection_;
    std::vector<Rect> rectList_;
    bool objectsShown_ = true;
    bool skipUnchangedRect_ = false;
    bool activeMode_ = false;
    bool moveMode_ = false;
    bool splineHandleHit_ = false;

    std::deque<COverlayOperation> operations_;
    /// So many of the newest records are undone.
    std::size_t undoneCount_ = 0;
};

/// Whether the list holds this very object, not just an equal one.
bool Holds(const ObjectList& list, const ObjectPtr& object);

}  // namespace odentra
