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

// Where the foot lies across one axis of a marker box.
enum class Side { Low, Middle, High };

struct FootSide {
    Side x;
    Side y;
};

// The foot is a corner of a diagonal box and the middle of a side of a flat one.
FootSide FootSideOf(Direction code) {
    switch (code) {
        case Direction::UpRight: return {Side::Low, Side::High};
        case Direction::DownRight: return {Side::Low, Side::Low};
        case Direction::DownLeft: return {Side::High, Side::Low};
        case Direction::UpLeft: return {Side::High, Side::High};
        case Direction::Up: return {Side::Middle, Side::High};
        case Direction::Right: return {Side::Low, Side::Middle};
        case Direction::Down: return {Side::Middle, Side::Low};
        case Direction::Left: return {Side::High, Side::Middle};
    }
    return {Side::Middle, Side::Middle};
}

// Keeps the half of [low, high] that holds the foot; across a flat box's thickness, all of it.
void KeepFootHalf(int& low, int& high, int centre, Side foot) {
    if (foot == Side::Low) high = centre;
    if (foot == Side::High) low = centre;
}

int FarFromFoot(int low, int high, Side foot) {
    switch (foot) {
        case Side::Low: return high;
        case Side::High: return low;
        case Side::Middle: break;
    }
    return (low + high) / 2;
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
    // The direction holds for every halving: a small box that comes to lie on the foot's row or
    // column stays as thin as it was.
    const Direction code = GetDirectionCode(foot, onBisector);
    const Point corner = ComputeMarkerCorner(MarkerBox(foot, onBisector, code), code);
    DrawRightAngleMarker(dc, foot, corner, code);
}

Rect CGraphicOrthoLine::MarkerBox(Point foot, Point corner, Direction code) {
    const Rect box = Rect::Spanning(foot, corner);
    switch (code) {
        case Direction::Up:
        case Direction::Down: return box.Inflated(kFlatBoxReach, 0);
        case Direction::Right:
        case Direction::Left: return box.Inflated(0, kFlatBoxReach);
        default: return box;
    }
}

Point CGraphicOrthoLine::ComputeMarkerCorner(Rect box, Direction code) {
    const FootSide foot = FootSideOf(code);
    for (int pass = 0; pass < kMaxHalvings; ++pass) {
        if (Distance(box.TopLeft(), box.BottomRight()) <= kMarkerDiagonal) continue;
        const Point centre = box.Centre();
        KeepFootHalf(box.left, box.right, centre.x, foot.x);
        KeepFootHalf(box.top, box.bottom, centre.y, foot.y);
    }
    return {FarFromFoot(box.left, box.right, foot.x), FarFromFoot(box.top, box.bottom, foot.y)};
}

void CGraphicOrthoLine::DrawRightAngleMarker(DeviceContext& dc, Point foot, Point corner,
                                             Direction code) {
    const Point middle = MarkerBox(foot, corner, code).Centre();
    const auto quarterTurned = [middle](Point point) {
        return middle + Point{middle.y - point.y, point.x - middle.x};
    };
    markerPoint_ = quarterTurned(foot);
    DrawSegment(dc, markerPoint_, corner, false, false);
    DrawSegment(dc, corner, quarterTurned(corner), false, false);
}

}  // namespace odentra
