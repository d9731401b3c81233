#pragma once

#include "annotations/graphic_object.h"

namespace odentra {

/// Named as they lie when the last point is at the top left and the first opposite it.
enum class Corner { TopRight = 0, TopLeft = 1, BottomLeft = 2, BottomRight = 3, None = 4 };

/// An upright rectangle spanned by its first and last point.
class CGraphicRectangle : public CGraphicObject {
public:
    CGraphicRectangle();

    bool IsRectangle() const override { return true; }
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;
    bool HitTest(Point point, const Rect& display) override;
    Rect HitTestHandles(Point& point) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;
    void DrawClipped(DeviceContext& dc, const Rect& display, Point p, Point q, bool useXor,
                     const Clip& clip) override;
    void MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                    DeviceContext* dc) override;
    void ReleaseHandle() override { dragCorner_ = Corner::None; }
    Rect GetHeldHandleRect() const override;

    Corner GetDragCorner() const { return dragCorner_; }
    Rect GetHandleRect1() const { return HandleRectAt(0); }
    Rect GetHandleRect2() const { return HandleRectAt(1); }
    Rect GetHandleRect3() const { return HandleRectAt(2); }
    Rect GetHandleRect4() const { return HandleRectAt(3); }

protected:
    DrawingType RecordType() const override { return DrawingType::Rectangle; }

private:
    Point CornerPoint(Corner corner) const;
    void DragCorner(Point delta);
    void UpdateBoundsAndHandles();

    Corner dragCorner_ = Corner::None;
};

}  // namespace odentra
