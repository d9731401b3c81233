#pragma once

#include <vector>

#include "annotations/graphic_object.h"

namespace odentra {

/// An open chain of straight strokes, and the base of everything drawn as one.
class CGraphicPolyline : public CGraphicObject {
public:
    explicit CGraphicPolyline(ToolKind toolKind = ToolKind::Polyline) : CGraphicObject(toolKind) {}

    bool IsPolyline() const override { return true; }
    Rect HitTestHandles(Point& point) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;
    void MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                    DeviceContext* dc) override;
    /// Moves the display points only. A point once grabbed stays so until ReleaseHandle.
    virtual void DragPoints(Point from, Point to, const Rect& display, const Rect& handle);

protected:
    DrawingType RecordType() const override { return DrawingType::Polyline; }
};

struct PrecisePointStruct {
    double x = 0;
    double y = 0;
};

/// A free-hand stroke, which has no handles.
class CGraphicHandFreeLine : public CGraphicPolyline {
public:
    CGraphicHandFreeLine() : CGraphicPolyline(ToolKind::HandFreeLine) {}

    bool IsHandFreeLine() const override { return true; }
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;
    void MapToDisplay(const Rect& display) override;

protected:
    DrawingType RecordType() const override { return DrawingType::FreeHand; }

private:
    /// The fraction of a pixel that each point lost when it was last scaled.
    std::vector<PrecisePointStruct> precisePoints_;
};

/// Keeps and exports its points, but neither draws nor measures.
class CGraphicPolylineMeasure : public CGraphicObject {
public:
    CGraphicPolylineMeasure() : CGraphicObject(ToolKind::PolylineMeasure) {}

protected:
    DrawingType RecordType() const override { return DrawingType::MeasuredPolyline; }
};

}  // namespace odentra
