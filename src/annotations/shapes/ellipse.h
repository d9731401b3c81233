#pragma once

#include "annotations/graphic_object.h"

namespace odentra {

enum class Side { Top = 0, Right = 1, Bottom = 2, Left = 3, None = 4 };

/// An upright ellipse about its one point. Its radii must be set before SetPoints: the image
/// radii for an image point, the display radii for a display point.
class CGraphicEllipse : public CGraphicObject {
public:
    explicit CGraphicEllipse(ToolKind toolKind = ToolKind::Ellipse);

    bool IsEllipse() const override { return true; }
    SDrawingRecord ExportRecord() const override;
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;
    void MapToDisplay(const Rect& display) override;
    void DisplayToImage(Size imageSize) override;
    void ImageToDisplay() override;
    Rect GetInvalidateRect(const Rect& display) override;
    bool HitTest(Point point, const Rect& display) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;
    void DrawClipped(DeviceContext& dc, const Rect& display, Point p, Point q, bool useXor,
                     const Clip& clip) override;
    void MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                    DeviceContext* dc) override;
    void ReleaseHandle() override { dragSide_ = Side::None; }
    Rect GetHeldHandleRect() const override;

    Side GetDragSide() const { return dragSide_; }
    /// The handles of the centre and of the left, top and right side.
    Rect GetHandleRect1() const { return HandleRectAt(0); }
    Rect GetHandleRect2() const { return HandleRectAt(1); }
    Rect GetHandleRect3() const { return HandleRectAt(2); }
    Rect GetHandleRect4() const { return HandleRectAt(3); }

    int GetRadiusX() const { return radiusX_; }
    int GetRadiusY() const { return radiusY_; }
    int GetImageRadiusX() const { return imageRadiusX_; }
    int GetImageRadiusY() const { return imageRadiusY_; }
    void SetRadiusX(int radius) { radiusX_ = radius; }
    void SetRadiusY(int radius) { radiusY_ = radius; }
    void SetImageRadiusX(int radius) { imageRadiusX_ = radius; }
    void SetImageRadiusY(int radius) { imageRadiusY_ = radius; }

protected:
    /// Dragging cannot make a radius smaller.
    static constexpr int kMinRadius = 12;

    DrawingType RecordType() const override { return DrawingType::Ellipse; }
    /// The radii that are drawn, in display pixels.
    virtual Point DrawnRadii() const { return {radiusX_, radiusY_}; }
    virtual void Grow(Point growth);

    Side dragSide_ = Side::None;
    int radiusX_ = 0;
    int radiusY_ = 0;
    int imageRadiusX_ = 0;
    int imageRadiusY_ = 0;

private:
    void ScaleRadii(const Rect& display);
    Point SidePoint(Side side) const;
    Rect SideBand(Side side) const;
    Side SideToDrag(const Rect& handle, Point mouse) const;
    void UpdateBoundsAndHandles();
};

/// A circle that shows its diameter above its centre. The measure values are its radius in
/// display and in image pixels; the label metrics are the label's height and, third, half a
/// character's width.
class CGraphicCircle : public CGraphicEllipse {
public:
    CGraphicCircle() : CGraphicEllipse(ToolKind::Circle) {}

    bool IsCircle() const override { return true; }
    std::string GetMeasureText() const override;
    SDrawingRecord ExportRecord() const override;
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;
    void MapToDisplay(const Rect& display) override;
    void DisplayToImage(Size imageSize) override;
    Rect GetInvalidateRect(const Rect& display) override;
    bool HitTest(Point point, const Rect& display) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;

    /// In millimetres.
    double GetRadius() const { return physicalRadius_; }
    void SetRadius(double radius) { physicalRadius_ = radius; }

protected:
    DrawingType RecordType() const override { return DrawingType::Circle; }
    Point DrawnRadii() const override { return {measureValue_, measureValue_}; }
    void Grow(Point growth) override;

private:
    double physicalRadius_ = 0;
};

}  // namespace odentra
