#pragma once

#include <memory>

#include "annotations/shapes/line.h"

namespace odentra {

/// A line that stands at a right angle on a reference line. Its first point is the free end and
/// its last the foot, where a small square marks the angle.
class CGraphicOrthoLine : public CGraphicLine {
public:
    CGraphicOrthoLine() : CGraphicLine(ToolKind::OrthoLine) {}

    bool IsOrthoLine() const override { return true; }
    /// A line on an axis, or on a hidden plane, stays hidden.
    void SetVisible(bool visible) override;
    SDrawingRecord ExportRecord() const override;
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;
    Rect GetInvalidateRect(const Rect& display) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;
    void DrawClipped(DeviceContext& dc, const Rect& display, Point foot, Point end, bool useXor,
                     const Clip& clip) override;
    void UpdateExtendEnds() override {}

    /// Null when there is none, or no longer.
    ReferencePtr GetReference() const { return reference_.lock(); }
    void SetReference(const ReferencePtr& reference) { reference_ = reference; }
    /// The reference's position among the objects of its kind.
    int GetReferenceIndex() const { return referenceIndex_; }
    void SetReferenceIndex(int index) { referenceIndex_ = index; }

    /// Halves the way from the foot to `corner` until it is the diagonal of a marker.
    static Point ComputeMarkerCorner(Point foot, Point corner);
    /// The two outer sides of the square with this diagonal.
    void DrawRightAngleMarker(DeviceContext& dc, Point foot, Point corner);

protected:
    DrawingType RecordType() const override { return DrawingType::Perpendicular; }

private:
    std::weak_ptr<CGraphicOrthoRef> reference_;
    int referenceIndex_ = -1;
};

using OrthoLinePtr = std::shared_ptr<CGraphicOrthoLine>;

}  // namespace odentra
