#include "annotations/shapes/ortho_line.h"

#include <numbers>

namespace odentra {
namespace {

constexpr double kMarkerDiagonal = 15;
constexpr int kMaxHalvings = 4;
constexpr int kFlatBoxReach = 3;

// The box of two points, with some thickness where they lie on one row or column.
Rect ThickBox(Point a, Point b) {
    return Rect::Spanning(a, b).Inflated(a.x == b.x ? kFlatBoxReach : 0,
                                         a.y == b.y ? kFlatBoxReach : 0);
}

}  // namespace

void CGraphicOrthoLine::SetVisible(bool visible) {
    visible_ = visible;
    if (const ReferencePtr reference = GetReference()) {
        const CGraphicObject& base = reference->Object();
        if (base.IsCephV3Axis() || (base.IsCephV3Plane() && !base.IsVisible())) visible_ = false;
    }
}

SDrawingRecord CGraphicOrthoLine::ExportRecord() const {
    SDrawingRecord record = CGraphicLine::ExportRecord();
    record.refIndex = referenceIndex_;
    const ReferencePtr reference = GetReference();
    if (reference && !IsTracingObject()) record.refKind = reference->GetReferenceKind();
    return record;
}

void CGraphicOrthoLine::SetPoints(const CTopList& points, Point origin, Coordinates coordinates) {
    StorePoints(points, origin, coordinates);
    if (displayPoints_.size() < 2) return;
    boundRect_ = ThickBox(displayPoints_[0], displayPoints_[1]);
    handleRects_.push_back(HandleSquare(displayPoints_[0]));
}

Rect CGraphicOrthoLine::GetInvalidateRect(const Rect& display) {
    CTopList points = MappedPoints(display);
    if (markerPoint_ != Point{}) points.push_back(markerPoint_);
    return GetPointsBoundRect(points);
}

void CGraphicOrthoLine::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    if (!visible_ || displayPoints_.empty()) return;
    const CTopList points = MappedPoints(display);
    BuildHandleRects({points.front()});
    DrawClipped(dc, display, points.back(), points.front(), dragging_, clip);
}

void CGraphicOrthoLine::DrawClipped(DeviceContext& dc, const Rect& display, Point foot, Point end,
                                    bool useXor, const Clip& clip) {
    CGraphicLine::DrawClipped(dc, display, foot, end, useXor, clip);
    if (useXor) return;
    const SavedState saved(dc);
    dc.SetClip(clip);
    // An eighth of a turn takes the line onto the bisector of the right angle.
    constexpr double kHalfRoot2 = 0.5 * std::numbers::sqrt2;
    const Point run = end - foot;
    const Point onBisector{Round(kHalfRoot2 * (run.x + run.y) + foot.x),
                           Round(kHalfRoot2 * (run.y - run.x) + foot.y)};
    DrawRightAngleMarker(dc, foot, ComputeMarkerCorner(foot, onBisector));
}

Point CGraphicOrthoLine::ComputeMarkerCorner(Point foot, Point corner) {
    for (int pass = 0; pass < kMaxHalvings; ++pass) {
        const Rect box = ThickBox(foot, corner);
        if (Distance(box.TopLeft(), box.BottomRight()) > kMarkerDiagonal) corner = box.Centre();
    }
    return corner;
}

void CGraphicOrthoLine::DrawRightAngleMarker(DeviceContext& dc, Point foot, Point corner) {
    const Point middle = Midpoint(foot, corner);
    const auto quarterTurned = [middle](Point point) {
        return middle + Point{middle.y - point.y, point.x - middle.x};
    };
    markerPoint_ = quarterTurned(foot);
    DrawSegment(dc, markerPoint_, corner, false, false);
    DrawSegment(dc, corner, quarterTurned(corner), false, false);
}

}  // namespace odentra
