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

    /// The box spanned by the foot and a point in direction `code` from it; six pixels thick
    /// when they lie on one row or column.
    static Rect MarkerBox(Point foot, Point corner, Direction code);
    /// Shrinks a marker box towards the foot, which lies on its edge as `code` says, until its
    /// diagonal is short enough, and gives the box's point opposite the foot.
    static Point ComputeMarkerCorner(Rect box, Direction code);
    /// The two outer sides of the square whose diagonal runs from the foot to `corner`.
    void DrawRightAngleMarker(DeviceContext& dc, Point foot, Point corner, Direction code);

protected:
    DrawingType RecordType() const override { return DrawingType::Perpendicular; }

private:
    std::weak_ptr<CGraphicOrthoRef> reference_;
    int referenceIndex_ = -1;
};

using OrthoLinePtr = std::shared_ptr<CGraphicOrthoLine>;

}  // namespace odentra
