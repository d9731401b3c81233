#pragma once

#include <cstdint>
#include <span>

#include "annotations/ortho_reference.h"
#include "annotations/shapes/extension.h"
#include "annotations/shapes/polyline.h"

namespace odentra {

/// A straight line that shows its length at its middle. Its label metrics are half the text
/// height and, third, half a character's width.
class CGraphicLine : public CGraphicPolyline, public CGraphicOrthoRef, public CGraphicExtendLine {
public:
    explicit CGraphicLine(ToolKind toolKind = ToolKind::Line) : CGraphicPolyline(toolKind) {}

    bool IsLine() const override { return true; }
    std::string GetMeasureText() const override;
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;
    Point OffsetPoint(Point offset, Point point) override;
    void MapToDisplay(const Rect& display) override;
    Rect GetInvalidateRect(const Rect& display) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;
    void MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                    DeviceContext* dc) override;

    Point GetFirstPoint() const override { return GetEndPoint1(); }
    Point GetLastPoint() const override { return GetEndPoint2(); }
    bool IsCandidate(const CGraphicObject& object) const override;
    ReferenceKind GetReferenceKind() const override { return ReferenceKind::MeasuredLine; }
    /// Only the lines of a tracing show their prolongations.
    void DrawExtensions(DeviceContext& dc, bool useXor) override;

    /// In millimetres.
    double GetLength() const { return length_; }
    void SetLength(double length) { length_ = length; }
    static bool ListContains(std::span<const int32_t> list, int32_t value);
    void CopyLine(const CGraphicLine& other);
    /// Makes the ends of the prolongations follow the display points.
    virtual void UpdateExtendEnds();

protected:
    DrawingType RecordType() const override { return DrawingType::MeasuredLine; }
    void DrawLengthLabel(DeviceContext& dc, const Rect& display, const Clip& clip);

    /// The corner of a perpendicular line's marker that lies on its reference, once drawn.
    Point markerPoint_;

private:
    double length_ = 0;
};

}  // namespace odentra
