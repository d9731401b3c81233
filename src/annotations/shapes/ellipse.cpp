/*
 * Ellipses and circles, held as a centre point with radii in both display and image pixels. The
 * mapping methods convert the radii along with the point, and drawing or dragging then rebuilds
 * the bounding box and the five handles from the radii that are drawn. A drag is resolved to a
 * side, which stays in hand until the handle is released. The circle reuses all this by overriding
 * DrawnRadii and Grow, so that its single radius, the measure value, takes the place of the two.
 */
#include "annotations/shapes/ellipse.h"

#include <algorithm>
#include <cstdlib>

#include "annotations/measure_label.h"

namespace odentra {
namespace {

// The hit ring, in squared radii.
constexpr double kRingInside = 0.7;
// On the outline the squared shares add up to 1. The limits are about 0.84 and 1.14 of the radius,
// so with radius 100 the ring runs from 84 to 114 pixels.
constexpr double kRingOutside = 1.3;
constexpr int kCentreReach = 7;
constexpr int kBandReach = 3;

// The part of `delta` on a side's axis, negated for the top and the left: the way from the centre
// to that side when given the radii, and the growth of the radii when given the side's movement.
Point AlongSide(Side side, Point delta) {
    // For the left side, radii (30,20) give (-30,0), the way to that side; a movement of (-5,2)
    // gives (5,0), five pixels of growth.
    switch (side) {
        case Side::Top: return {0, -delta.y};
        case Side::Right: return {delta.x, 0};
        case Side::Bottom: return {0, delta.y};
        case Side::Left: return {-delta.x, 0};
        case Side::None: break;
    }
    return {};
}

// A flattened ellipse is treated as one pixel thick.
double SquaredShare(int offset, int radius) {
    const double share = static_cast<double>(offset) / (radius == 0 ? 1 : radius);
    return share * share;
}

}  // namespace

CGraphicEllipse::CGraphicEllipse(ToolKind toolKind) : CGraphicObject(toolKind) {
    // Makes a new ellipse respond on its ring and centre only, and leaves it unfilled, until
    // hollow_ changes.
    hollow_ = kOutlineOnly;
}

SDrawingRecord CGraphicEllipse::ExportRecord() const {
    SDrawingRecord record = CGraphicObject::ExportRecord();
    if (imagePoints_.empty()) return record;
    // Replaces the centre by two corners, the second one exclusive: centre (100,80) with radii 30
    // and 20 gives (70,60) and (131,101).
    const Rect box = BoxAround(imagePoints_[0], imageRadiusX_, imageRadiusY_);
    record.points = {{static_cast<double>(box.left), static_cast<double>(box.top)},
                     {static_cast<double>(box.right), static_cast<double>(box.bottom)}};
    return record;
}

void CGraphicEllipse::SetPoints(const CTopList& points, Point origin, Coordinates coordinates) {
    StorePoints(points, origin, coordinates);
    if (displayPoints_.empty()) return;
    const Point centre = displayPoints_[0];
    boundRect_ = BoxAround(centre, radiusX_, radiusY_);
    // Centre, left, top, right, bottom: GetHandleRect1 to 4 and kHandleOfSide rely on these
    // positions.
    for (const Point arm : {Point{}, Point{-radiusX_, 0}, Point{0, -radiusY_}, Point{radiusX_, 0},
                            Point{0, radiusY_}}) {
        handleRects_.push_back(UndrawnHandleSquare(centre + arm));
    }
}

void CGraphicEllipse::ScaleRadii(const Rect& display) {
    const Point radii = Scale(imageRect_, display)({imageRadiusX_, imageRadiusY_});
    radiusX_ = radii.x;
    radiusY_ = radii.y;
}

void CGraphicEllipse::MapToDisplay(const Rect& display) {
    CGraphicObject::MapToDisplay(display);
    // Without rescale_ the display radii stay as they are instead of being derived again from the
    // image radii.
    if (rescale_) ScaleRadii(display);
}

void CGraphicEllipse::ImageToDisplay() {
    CGraphicObject::ImageToDisplay();
    ScaleRadii(displayRect_);
}

void CGraphicEllipse::DisplayToImage(Size imageSize) {
    CGraphicObject::DisplayToImage(imageSize);
    const Scale scale(displayRect_.Extent(), imageSize);
    // The rounding is carried back to the display below. At a scale of 0.3 a radius of 12 becomes
    // 4 image pixels, and 4 / 0.3 then shows as 13.
    imageRadiusX_ = Round(scale.x * radiusX_);
    imageRadiusY_ = Round(scale.y * radiusY_);
    // What shows is what the image radii give.
    if (scale.x != 0) radiusX_ = Round(imageRadiusX_ / scale.x);
    // At scale 0 the image radius is 0 too, and 0/0 would come back from Round as 0 and wipe out
    // the display radius.
    if (scale.y != 0) radiusY_ = Round(imageRadiusY_ / scale.y);
}

Rect CGraphicEllipse::GetInvalidateRect(const Rect& display) {
    if (displayPoints_.empty()) return {};
    const Point centre = MappedPoints(display)[0];
    return GetPointsBoundRect({centre - DrawnRadii(), centre + DrawnRadii()});
}

bool CGraphicEllipse::HitTest(Point point, const Rect& display) {
    if (displayPoints_.empty()) return false;
    const Point centre = MappedPoints(display)[0];
    const double reach =
        SquaredShare(point.x - centre.x, radiusX_) + SquaredShare(point.y - centre.y, radiusY_);
    // A filled ellipse can be hit anywhere inside; an outline only near its edge or in a small
    // square about the centre.
    if (hollow_ != kOutlineOnly) return reach <= kRingOutside;
    return (reach >= kRingInside && reach <= kRingOutside) ||
           Rect::Spanning(centre, centre).Inflated(kCentreReach).Contains(point);
}

Point CGraphicEllipse::SidePoint(Side side) const {
    return displayPoints_[0] + AlongSide(side, DrawnRadii());
}

void CGraphicEllipse::UpdateBoundsAndHandles() {
    // Uses DrawnRadii, not the radius fields, because a dragged circle changes only its measure
    // value. Both callers have made sure that there is a centre.
    boundRect_ = BoxAround(displayPoints_[0], DrawnRadii().x, DrawnRadii().y);
    BuildHandleRects({SidePoint(Side::Bottom), SidePoint(Side::Right), SidePoint(Side::Top),
                      SidePoint(Side::Left), displayPoints_[0]});
}

Rect CGraphicEllipse::GetHeldHandleRect() const {
    constexpr std::size_t kHandleOfSide[] = {2, 3, 4, 1};
    // Must come before the lookup: None has the value 4, one past the end of the table.
    if (dragSide_ == Side::None) return {};
    return HandleRectAt(kHandleOfSide[static_cast<std::size_t>(dragSide_)]);
}

void CGraphicEllipse::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    if (!visible_ || displayPoints_.empty()) return;
    const Mapped mapped(*this, display);
    // Has to precede DrawClipped, which draws boundRect_ and not the points it is given.
    UpdateBoundsAndHandles();
    DrawClipped(dc, display, displayPoints_[0], displayPoints_[0], dragging_, clip);
}

void CGraphicEllipse::DrawClipped(DeviceContext& dc, const Rect& /*display*/, Point p, Point /*q*/,
                                  bool useXor, const Clip& clip) {
    const SavedState saved(dc);
    // Read before SelectPenFor and put back after the outline, so the centre mark does not depend
    // on what that call sets.
    const RasterOp ownOp = dc.State().rasterOp;
    dc.SetClip(clip);
    SelectPenFor(dc, selected_, useXor);
    // A circle is never filled, whatever hollow_ says.
    const bool filled = hollow_ != kOutlineOnly && !IsCircle();
    const Brush ownBrush = dc.SelectBrush(filled ? colour_ : kNullBrush);
    dc.DrawEllipse(boundRect_);

    dc.SelectBrush(ownBrush);
    dc.SetRasterOp(ownOp);
    // The centre mark, three pixels wide, is left out while drawing in XOR mode.
    if (IsCircle() && !useXor) dc.DrawEllipse(BoxAround(p, 1, 1));
    DrawSelectedHandles(dc, useXor);
}

// The strip along a side, between the handles of its two neighbours.
Rect CGraphicEllipse::SideBand(Side side) const {
    const auto square = [this](Side of) { return HandleSquare(SidePoint(of)); };
    const Rect own = square(side).Inflated(kBandReach);
    if (side == Side::Top || side == Side::Bottom) {
        // With centre (100,100) and radii 50 and 30, the top handle spans 97 to 104 by 67 to 74.
        // Its band runs from x 54 to 147, between the left and right handles, and from y 64 to 77.
        return {square(Side::Left).right, own.top, square(Side::Right).left, own.bottom};
    }
    return {own.left, square(Side::Top).bottom, own.right, square(Side::Bottom).top};
}

Side CGraphicEllipse::SideToDrag(const Rect& handle, Point mouse) const {
    if (handle.IsEmpty()) {
        // The mouse has slipped off the handle; a side in hand follows it along its band.
        for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
            // The first band under the mouse decides, and it only continues a drag: with no side
            // in hand the result is None.
            if (SideBand(side).Contains(mouse)) return side == dragSide_ ? side : Side::None;
        }
        return Side::None;
    }
    for (const Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
        if (!handle.Contains(SidePoint(side))) continue;
        // While one side is in hand another is refused, so handles that lie close together cannot
        // swap during a drag.
        return dragSide_ == Side::None || dragSide_ == side ? side : Side::None;
    }
    return Side::None;
}

void CGraphicEllipse::Grow(Point growth) {
    // The minimum holds even for zero growth, and MoveHandle calls Grow on every move: a radius of
    // 8 becomes 12 as soon as anything is dragged.
    radiusX_ = std::max(radiusX_ + growth.x, kMinRadius);
    radiusY_ = std::max(radiusY_ + growth.y, kMinRadius);
}

void CGraphicEllipse::MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                                 DeviceContext* dc) {
    if (displayPoints_.empty()) return;
    Redraw(dc, display);
    {
        const Mapped mapped(*this, display);
        // An empty handle must stay empty, since SideToDrag takes that as the sign that the mouse
        // has left the handle.
        if (!handle.IsEmpty()) handle = handle.Inflated(kGrabMargin);
        Side side = Side::None;
        if (!handle.Contains(displayPoints_[0])) {
            side = SideToDrag(handle, to);
        } else if (dragSide_ == Side::None) {
            // Reached only with no side in hand, so a side dragged close to the centre does not
            // start moving the whole shape.
            displayPoints_[0] = displayPoints_[0] + (to - from);
        }
        if (side != Side::None) dragSide_ = side;
        // The centre stays, so the opposite side moves as well: dragging the right side from x 150
        // to 158 widens the ellipse by 16. Side::None gives no growth.
        Grow(AlongSide(side, to - from));
        UpdateBoundsAndHandles();
    }
    CommitMove();
    Redraw(dc, display);
}

// The diameter in millimetres comes from physicalRadius_, which neither dragging nor rescaling
// touches; SetRadius has to supply a new value.
std::string CGraphicCircle::GetMeasureText() const { return LengthText(2 * physicalRadius_); }

SDrawingRecord CGraphicCircle::ExportRecord() const {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): a circle is stored by its centre, not its box.
    SDrawingRecord record = CGraphicObject::ExportRecord();
    // The radius in image pixels, hence the flag below.
    record.radius = measureValue2_;
    record.radiusInMillimetres = false;
    return record;
}

void CGraphicCircle::SetPoints(const CTopList& points, Point origin, Coordinates coordinates) {
    CGraphicEllipse::SetPoints(points, origin, coordinates);
    measureValue_ = radiusX_;
}

void CGraphicCircle::MapToDisplay(const Rect& display) {
    CGraphicEllipse::MapToDisplay(display);
    // Only the horizontal scale counts, so the circle stays round when the axes scale differently.
    if (rescale_) measureValue_ = Round(Scale(imageRect_, display).x * measureValue2_);
}

void CGraphicCircle::DisplayToImage(Size imageSize) {
    // Dragging changes only measureValue_, so it has to reach both radii before the base class
    // converts them. Afterwards the rounded results are taken back from the x axis.
    radiusX_ = radiusY_ = measureValue_;
    CGraphicEllipse::DisplayToImage(imageSize);
    measureValue_ = radiusX_;
    measureValue2_ = imageRadiusX_;
}

void CGraphicCircle::Grow(Point growth) {
    // AlongSide fills one axis at most, so the sum is the movement of the dragged side: pulling
    // the top up by 6 turns a radius of 30 into 36.
    measureValue_ = std::max(measureValue_ + growth.x + growth.y, kMinRadius);
}

Rect CGraphicCircle::GetInvalidateRect(const Rect& display) {
    if (displayPoints_.empty()) return {};
    // Adds the label's height above and below, because the label can stick out of a small circle.
    return CGraphicEllipse::GetInvalidateRect(display).Inflated(0, labelMetrics_.labelMetric1);
}

bool CGraphicCircle::HitTest(Point point, const Rect& display) {
    if (displayPoints_.empty()) return false;
    const Point centre = MappedPoints(display)[0];
    // Works on this method's own copy of the point, so the caller's stays as it was even if the
    // handle test moves it.
    if (!HitTestHandles(point).IsEmpty()) return true;
    // The box is 2r + 1 wide, so halving gives r back: 61 gives 30, and distances from 26 to 34
    // hit as long as the point is inside the box.
    return boundRect_.Contains(point) &&
           std::abs(Round(Distance(centre, point)) - (boundRect_.Width() >> 1)) <= kGrabMargin;
}

void CGraphicCircle::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    if (!visible_ || displayPoints_.empty()) return;
    CGraphicEllipse::Draw(dc, display, clip);
    if (!ShowsLabel() || hideMeasureText_) return;
    const std::string text = GetMeasureText();
    // Maps the centre anew, because the mapping made in the base class's Draw ended with that
    // call.
    DrawLabel(dc, LengthLabelBox(MappedPoints(display)[0], text, labelMetrics_), text, clip);
}

}  // namespace odentra
