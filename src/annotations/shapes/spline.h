#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "annotations/shapes/polyline.h"

namespace odentra {

/// One sample of a curve.
struct SSplineStruct {
    Point display;
    Point image;
    /// Positive for a control point, 0 between them.
    int32_t tag = 0;
    std::string name;
};

/// What happened to the display, for the rotation centre to follow.
enum class CentreAdjustment { Scale = 1, Offset = 2, Mirror = 3, QuarterTurn = 4, HalfTurn = 5 };

/// A smooth open curve through its points, each of which carries a tag and may have a name.
class CGraphicSpline : public CGraphicPolyline {
public:
    using Indices = std::vector<std::size_t>;

    CGraphicSpline() : CGraphicPolyline(ToolKind::Spline) {}

    /// The copy's tags start afresh, and it has no names.
    void CopyFrom(const CGraphicObject& other) override;
    bool IsSpline() const override { return true; }
    bool IsEditing() const override { return editing_; }
    void SetEditing(bool editing) override;
    void SetSelected(bool selected) override;
    void SetMoving(bool moving) override;
    SDrawingRecord ExportRecord() const override;
    void FreeRecord(SDrawingRecord& record) const override;
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;
    void Refresh() override { Resample(); }
    void MapToDisplay(const Rect& display) override;
    void UnmapFromDisplay(const Rect& display) override;
    /// Turns about the spline's own rotation centre, whatever centre is given.
    void RotateAbout(Point centre, int degrees) override;
    /// With selected points, moves those; the curve follows at the next Refresh.
    void MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                    DeviceContext* dc) override;
    void DragPoints(Point from, Point to, const Rect& display, const Rect& handle) override;
    Rect GetInvalidateRect(const Rect& display) override;
    bool HitTest(Point point, const Rect& display) override;
    bool HasPointInRect(const Rect& display, const Rect& rect) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;
    void DrawHandlesIfSelected(DeviceContext& dc, Point p, Point q, bool useXor) const override;

    /// Ten samples from each control point to the next, and the last point.
    static CTopList SampleCurve(const CTopList& controlPoints);
    /// Rebuilds the curve from the image points, keeping tags and names.
    void Resample();
    /// Last sample first. Tags and names are given in this order too, as records hold them.
    const std::vector<SSplineStruct>& GetCurve() const { return curve_; }
    /// A tag outside 1 to the number of points leaves its point's tag alone.
    void SetTags(std::span<const int32_t> tags);
    /// No names remove all.
    void SetNames(std::span<const LongText> names);
    const std::multimap<std::string, Point>& GetNamedPoints() const { return namedPoints_; }
    /// Moves the control points of that name, in any case, to a display position.
    void SetNamedPoint(Point point, std::string_view name);

    bool IsMolarTemplate() const;
    bool AreHandlesShown() const { return handlesShown_; }
    /// A molar template never shows them.
    void ShowHandles(bool show) { handlesShown_ = show && !IsMolarTemplate(); }
    const Indices& GetSelectedPoints() const { return selectedPoints_; }
    /// Does nothing when `indices` is empty.
    void SetSelectedPoints(const Indices& indices);
    void ClearSelectedPoints() { selectedPoints_.clear(); }
    void SelectPointsInRect(const Rect& rect, const Rect& display);

    /// Relative to the display origin.
    Point GetRotationCentre() const { return rotationCentre_; }
    void ComputeRotationCentre(const Rect& display);
    void AdjustRotationCentre(CentreAdjustment kind, const Rect& rect, Point offset);
    /// Turns the samples only.
    void RotateCurve(Point centre, int degrees, Point origin);

protected:
    DrawingType RecordType() const override { return DrawingType::Spline; }

private:
    std::vector<SSplineStruct*> TaggedSamples();
    CTopList MappedCurve(const Rect& display);
    void FollowControlPoints();
    void IndexNames();

    std::vector<SSplineStruct> curve_;
    Indices selectedPoints_;
    std::multimap<std::string, Point> namedPoints_;
    Point rotationCentre_{-1, -1};
    bool handlesShown_ = false;
};

}  // namespace odentra
