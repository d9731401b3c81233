#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "annotations/plane_geometry.h"
#include "platform/device_context.h"
#include "records/drawing_record.h"

namespace odentra {

enum class ToolKind : int32_t {
    None = 0,
    Point = 1,
    Line = 2,
    Polyline = 3,
    Circle = 4,
    Angle = 5,
    HandFreeLine = 6,
    OrthoLine = 7,
    Segment = 8,
    Arrow = 9,
    Rectangle = 10,
    Implant = 11,
    Ellipse = 12,
    Text = 13,
    Spline = 14,
    FourPointAngle = 15,
    PolylineMeasure = 16,
    Select = 28,
};

/// The frame that points are given in.
enum class Coordinates { Display, Image };

/// The value of `hollow` for an outline; any other fills the shape.
inline constexpr int32_t kOutlineOnly = 1;

/// Taken from the context's font when an object is created; each class says what it keeps here.
struct LabelMetrics {
    int labelMetric1 = 0;
    int labelMetric2 = 0;
    int labelMetric3 = 0;
};

/// The slope of a stretch of line within its box.
enum class BoxDiagonal { Rising = 1, Falling = 2, Vertical = 3, Horizontal = 4 };

/// The base of every annotation and measurement.
///
/// An object holds its points twice: in image pixels, which is the geometry that lasts, and in
/// display pixels relative to the display rectangle's corner. Whatever works in device coordinates
/// maps the display points first and unmaps them when it is done.
class CGraphicObject {
public:
    explicit CGraphicObject(ToolKind toolKind = ToolKind::None) : toolKind_(toolKind) {}
    CGraphicObject(const CGraphicObject&) = delete;
    CGraphicObject& operator=(const CGraphicObject&) = delete;
    virtual ~CGraphicObject() = default;

    /// Leaves the id and the drawing pen alone. A copy of a selected object starts out dragging.
    virtual void CopyFrom(const CGraphicObject& other);
    bool IsEqual(const CGraphicObject& other) const;

    // Kind.
    ToolKind GetToolKind() const { return toolKind_; }
    virtual bool IsPoint() const { return false; }
    virtual bool IsPolyline() const { return false; }
    virtual bool IsLine() const { return false; }
    virtual bool IsCircle() const { return false; }
    virtual bool IsAngle() const { return false; }
    virtual bool IsHandFreeLine() const { return false; }
    virtual bool IsOrthoLine() const { return false; }
    virtual bool IsSegment() const { return false; }
    virtual bool IsArrow() const { return false; }
    virtual bool IsRectangle() const { return false; }
    virtual bool IsImplant() const { return false; }
    virtual bool IsEllipse() const { return false; }
    virtual bool IsText() const { return false; }
    virtual bool IsSpline() const { return false; }
    virtual bool IsCephV3Axis() const { return false; }
    virtual bool IsCephV3Plane() const { return false; }
    virtual bool Is4PointAngle() const { return false; }
    virtual bool IsLocked() const { return false; }
    virtual bool IsTracingObject() const { return false; }

    // Identity and records.
    int32_t GetId() const { return id_; }
    void SetId(int32_t id) { id_ = id; }
    /// Makes the id from the class's type code and a serial number.
    void SetIndex(int32_t counter);
    virtual SDrawingRecord ExportRecord() const;
    /// Empties the arrays of a record that this class exported.
    virtual void FreeRecord(SDrawingRecord& record) const;
    /// Only tracing objects keep a label.
    virtual std::string GetLabel() const { return {}; }
    virtual void SetLabel(std::string_view /*label*/) { label_.clear(); }
    int32_t GetTracingId() const { return tracingId_; }
    void SetTracing(int32_t id, uint8_t attribute);

    // Appearance.
    void SetPen(PenStyle style, int width, Colour colour);
    void SetPenWidth(int width) { SetPen(penStyle_, width, colour_); }
    void SetPenColour(Colour colour) { SetPen(penStyle_, penWidth_, colour); }
    PenStyle GetPenStyle() const { return penStyle_; }
    /// These two setters reach the drawing pen only with the next SetPen.
    void SetLineWidth(int width) { penWidth_ = width; }
    void SetLineColour(Colour colour) { colour_ = colour; }
    int GetLineWidth() const { return penWidth_; }
    Colour GetLineColour() const { return colour_; }
    int32_t GetHollow() const { return hollow_; }
    void SetHollow(int32_t hollow) { hollow_ = hollow; }
    bool IsVisible() const { return visible_; }
    virtual void SetVisible(bool visible) { visible_ = visible; }

    // Measurement.
    virtual std::string GetMeasureText() const { return {}; }
    virtual int GetMeasureValue() const { return measureValue_; }
    void SetMeasureValue(int value) { measureValue_ = value; }
    int GetMeasureValue2() const { return measureValue2_; }
    void SetMeasureValue2(int value) { measureValue2_ = value; }
    bool GetShowMeasure() const { return showMeasure_; }
    virtual void SetShowMeasure(bool show) { showMeasure_ = show; }
    bool GetHideMeasureText() const { return hideMeasureText_; }
    void SetHideMeasureText(bool hide) { hideMeasureText_ = hide; }
    void SetLabelMetrics(const LabelMetrics& metrics) { labelMetrics_ = metrics; }

    // Editing state.
    bool IsSelected() const { return selected_; }
    virtual void SetSelected(bool selected) { selected_ = selected; }
    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    bool IsModified() const { return modified_; }
    void MarkModified() { modified_ = true; }
    /// A dragged object is drawn with XOR, so that drawing it again erases it.
    bool IsDragging() const { return dragging_; }
    void SetDragging(bool dragging) { dragging_ = dragging; }
    virtual bool IsEditing() const { return false; }
    virtual void SetEditing(bool /*editing*/) { editing_ = false; }
    virtual void SetMoving(bool moving) { moving_ = moving; }
    /// Ends a drag: forgets which handle, point, side or corner was held.
    virtual void ReleaseHandle();
    /// The handle of the side or corner in hand; empty when there is none.
    virtual Rect GetHeldHandleRect() const { return {}; }

    // Points and coordinates.
    const Rect& GetDisplayRect() const { return displayRect_; }
    const Rect& GetImageRect() const { return imageRect_; }
    /// Must come before SetPoints.
    void SetRects(const Rect& display, Size imageSize);
    /// `origin` is taken off points that are given in display coordinates.
    virtual void SetPoints(const CTopList& points, Point origin, Coordinates coordinates);
    CTopList& GetDisplayPoints() { return displayPoints_; }
    const CTopList& GetDisplayPoints() const { return displayPoints_; }
    CTopList& GetImagePoints() { return imagePoints_; }
    const CTopList& GetImagePoints() const { return imagePoints_; }
    /// Makes mapping recompute the display points from the image points.
    void SetRescale(bool rescale) { rescale_ = rescale; }
    virtual void MapToDisplay(const Rect& display);
    virtual void UnmapFromDisplay(const Rect& display);
    virtual void DisplayToImage(Size imageSize);
    virtual void ImageToDisplay();
    virtual Point OffsetPoint(Point offset, Point point);
    /// Rebuilds what is derived from the points.
    virtual void Refresh() {}

    // Transformations. Centres of display points are relative to the display origin.
    /// Turns by the sum of all angles since the last move, so that rounding does not add up.
    virtual void Rotate(Point centre, int degrees);
    virtual void RotateAbout(Point centre, int degrees) { Rotate(centre, degrees); }
    int GetRotationTotal() const { return rotationTotal_; }
    void ResetRotationTotal() { rotationTotal_ = 0; }
    void SetRotationCopiesValid(bool valid) { savedValid_ = valid; }
    void RotateImagePoints(Point centre, int degrees);
    void TranslateImagePoints(Point offset);
    void ScaleImagePoints(Point centre, double factor);
    /// Moves the point under `handle`, or the whole object when `handle` is empty. A class that
    /// redraws itself while moving does so on `dc`, when there is one.
    virtual void MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                            DeviceContext* dc);

    // Rectangles and hit tests, in device coordinates.
    const Rect& GetBoundRect() const { return boundRect_; }
    /// The points' box with room for the pen.
    virtual Rect GetPointsBoundRect(const CTopList& points) const;
    virtual Rect GetInvalidateRect(const Rect& display);
    virtual Rect GetInvalidateRectFor(const Rect& display) { return GetInvalidateRect(display); }
    /// The squares stand in reverse point order, as of the last drawing.
    const std::vector<Rect>& GetHandleRects() const { return handleRects_; }
    void BuildHandleRects(const CTopList& points);
    virtual bool HitTest(Point point, const Rect& display);
    /// The handle at `point`, or an empty rectangle. Angles pull `point` onto the handle.
    virtual Rect HitTestHandles(Point& point);
    /// Whether `point` is near the stretch of line that crosses `box`.
    bool HitTestRect(const Rect& box, Point point, BoxDiagonal diagonal, int depth = 0) const;
    virtual bool HasPointInRect(const Rect& /*display*/, const Rect& /*rect*/) { return false; }

    // Drawing. All of it leaves the context's state as it was.
    virtual void Draw(DeviceContext& /*dc*/, const Rect& /*display*/, const Clip& /*clip*/) {}
    /// One piece of the object, between the mapped points `p` and `q`, with its handles.
    virtual void DrawClipped(DeviceContext& dc, const Rect& display, Point p, Point q, bool useXor,
                             const Clip& clip);
    void DrawSegment(DeviceContext& dc, Point p, Point q, bool selected, bool useXor) const;
    virtual void DrawHandlesIfSelected(DeviceContext& dc, Point p, Point q, bool useXor) const;
    void DrawAllHandles(DeviceContext& dc) const;

protected:
    virtual DrawingType RecordType() const { return DrawingType::None; }
    /// The type code in the id.
    virtual DrawingType IdType() const { return RecordType(); }

    /// The display points in device coordinates.
    CTopList MappedPoints(const Rect& display);
    /// Fills both point lists, and nothing else.
    void StorePoints(const CTopList& points, Point origin, Coordinates coordinates);
    /// Makes the moved display points the lasting geometry and the start of the next rotation.
    void CommitMove();
    void Redraw(DeviceContext* dc, const Rect& display);
    bool HitTestSegment(Point p, Point q, Point point);
    bool HitTestChain(const CTopList& points, Point point);
    /// Empty when there is no such handle.
    Rect HandleRectAt(std::size_t index) const;

    void SelectPenFor(DeviceContext& dc, bool selected, bool useXor) const;
    /// Every handle square of a selected object, with the context's brush.
    void DrawSelectedHandles(DeviceContext& dc, bool useXor) const;
    bool ShowsLabel() const { return showMeasure_ && !dragging_; }
    void DrawLabel(DeviceContext& dc, const Rect& box, std::string_view text,
                   const Clip& clip) const;

    /// Gives an object a thin dotted pen on a transparent background, and a solid one afterwards.
    class DottedPen {
    public:
        DottedPen(CGraphicObject& object, DeviceContext& dc);
        ~DottedPen();

    private:
        CGraphicObject& object_;
        SavedState saved_;
        int width_;
    };

    Rect displayRect_{};
    Rect imageRect_{};
    Rect boundRect_{};
    CTopList displayPoints_;
    CTopList imagePoints_;
    std::vector<Rect> handleRects_;
    std::optional<std::size_t> rememberedHandle_;
    std::optional<std::size_t> grabbedPoint_;

    LabelMetrics labelMetrics_;
    int measureValue_ = 0;
    int measureValue2_ = 0;
    Colour colour_ = kWhite;
    int penWidth_ = 1;
    int32_t hollow_ = 0;
    std::string label_;

    bool visible_ = true;
    bool showMeasure_ = true;
    bool hideMeasureText_ = false;
    bool selected_ = false;
    bool active_ = false;
    bool dragging_ = false;
    bool moving_ = false;
    bool editing_ = false;
    bool rescale_ = false;
    bool tracingObject_ = false;
    bool locked_ = false;

private:
    void TakeRotationCopies();

    const ToolKind toolKind_;
    int32_t id_ = -1;
    int32_t tracingId_ = 0;
    uint8_t tracingAttribute_ = 0;
    PenStyle penStyle_ = PenStyle::Solid;
    Pen pen_{.colour = kWhite};
    Rect hitBox_{};
    bool modified_ = false;

    CTopList savedImagePoints_;
    CTopList savedDisplayPoints_;
    int rotationTotal_ = 0;
    bool savedValid_ = false;
};

/// An object lives as long as one of the overlay's lists or undo records holds it.
using ObjectPtr = std::shared_ptr<CGraphicObject>;
using ObjectList = std::deque<ObjectPtr>;

/// Keeps an object, or an undo record, in device coordinates while it is in scope.
template <class Mappable>
class Mapped {
public:
    Mapped(Mappable& mappable, const Rect& display) : mappable_(mappable), display_(display) {
        mappable_.MapToDisplay(display_);
    }
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    ~Mapped() { mappable_.UnmapFromDisplay(display_); }

private:
    Mappable& mappable_;
    Rect display_;
};

}  // namespace odentra
