/*
 * Declares the cross-shaped point, which takes storage, mapping and dragging from its base and
 * overrides what a single position needs: its own hit area, drawing and redrawing around a move.
 */
#pragma once

#include "annotations/graphic_object.h"

namespace odentra {

/// A position marked by a cross.
class CGraphicPoint : public CGraphicObject {
public:
    CGraphicPoint() : CGraphicObject(ToolKind::Point) {}

    bool IsPoint() const override { return true; }
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;
    bool HitTest(Point point, const Rect& display) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;
    void DrawClipped(DeviceContext& dc, const Rect& display, Point p, Point q, bool useXor,
                     const Clip& clip) override;
    void MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                    DeviceContext* dc) override;

    // Compares the first display points exactly, in whole pixels. A point without a position
    // equals none, not even itself.
    bool IsSamePosition(const CGraphicPoint& other) const;
    /// Relative to the display origin.
    void SetPosition(Point position);

protected:
    DrawingType RecordType() const override { return DrawingType::Point; }
};

}  // namespace odentra
