#pragma once

#include <array>
#include <span>

#include "annotations/ortho_reference.h"
#include "annotations/shapes/polyline.h"

namespace odentra {

enum class SegmentKind : int32_t { Plain = 8, Arrow = 9 };

/// A stroke between two points; as an arrow it has barbs at the last.
class CGraphicSegment : public CGraphicPolyline, public CGraphicOrthoRef {
public:
    bool IsSegment() const override { return !IsArrow(); }
    bool IsArrow() const override { return segmentKind_ == SegmentKind::Arrow; }
    Rect GetInvalidateRect(const Rect& display) override;
    void DrawClipped(DeviceContext& dc, const Rect& display, Point p, Point q, bool useXor,
                     const Clip& clip) override;
    Point GetFirstPoint() const override;
    Point GetLastPoint() const override;

    void CopySegment(const CGraphicSegment& other);
    SegmentKind GetSegmentKind() const { return segmentKind_; }
    void SetSegmentKind(SegmentKind kind) { segmentKind_ = kind; }
    /// The free ends of the two barbs, whose length follows the display's size.
    static std::array<Point, 2> ComputeArrowHead(Point start, Point end, const Rect& display);
    /// False, and no change, when there are fewer points than the segment has.
    bool SetImagePointsFrom(std::span<const Point> points);

protected:
    DrawingType RecordType() const override { return IdType(); }
    DrawingType IdType() const override;

private:
    SegmentKind segmentKind_ = SegmentKind::Plain;
};

}  // namespace odentra
