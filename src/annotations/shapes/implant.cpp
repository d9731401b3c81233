/*
 * Draws a dental implant as a six-cornered outline around its single point and lets the user move
 * or turn it. ComputeOutline converts the millimetre sizes to pixels, turns the corners by the
 * angle and stores them in `outline_`, which hit testing, handles and drawing then read. It
 * therefore has to run for the current display rectangle before any of them. MoveHandle changes
 * only the centre or the angle, and the outline is derived again afterwards.
 */
#include "annotations/shapes/implant.h"

#include <algorithm>
#include <cmath>

#include "header/drawings/drawing_store.h"

namespace odentra {
namespace {

constexpr Colour kFillColour = MakeColour(255, 255, 0);
constexpr int kCornerReach = 5;
// Where the taper begins, on either side.
constexpr std::size_t kRightShoulder = 2;
constexpr std::size_t kLeftShoulder = 5;

int DisplayLength(double millimetres, int displayExtent, double imageMillimetres) {
    // Rounds up, so 4 mm of a 150 mm image shown 1000 pixels wide is 26.67 and becomes 27. The
    // result has to fit into 16 bits.
    return static_cast<int16_t>(
        Truncate(std::ceil(displayExtent * millimetres / imageMillimetres)));
}

}  // namespace

void CGraphicImplant::SetImplantSize(double width, double length) {
    implantWidth_ = width;
    implantLength_ = length;
}

void CGraphicImplant::SetImageSizeInMillimetres(double width, double height) {
    imageWidthMm_ = width;
    imageHeightMm_ = height;
}

SDrawingRecord CGraphicImplant::ExportRecord() const {
    SDrawingRecord record = CGraphicObject::ExportRecord();
    record.hollow = 0;
    record.implantWidth = implantWidth_;
    record.implantLength = implantLength_;
    record.implantAngle = implantAngle_;
    return record;
}

const CGraphicImplant::Outline& CGraphicImplant::ComputeOutline(const Rect& display) {
    // Also keeps DisplayLength from dividing by zero.
    if (displayPoints_.empty() || imageWidthMm_ == 0 || imageHeightMm_ == 0) return outline_;
    const Point centre = MappedPoints(display)[0];
    const int width = DisplayLength(implantWidth_, display.Width(), imageWidthMm_);
    const int side = width / 2;
    const int taper = width / 4;
    const int end = DisplayLength(implantLength_, display.Height(), imageHeightMm_) / 2;
    // Corners relative to the centre, before turning. A width of 27 and a length of 80 give side
    // 13, taper 6 and end 40, so the shoulders lie at y 34 and the tip runs from x -6 to 6 at y
    // 40.
    outline_ = {{{-side, -end},
                 {side, -end},
                 {side, end - taper},
                 {taper, end},
                 {-taper, end},
                 {-side, end - taper}}};

    const double cosine = std::cos(implantAngle_);
    const double sine = std::sin(implantAngle_);
    for (Point& corner : outline_) {
        // Both coordinates are worked out from the old corner before it is overwritten. A positive
        // angle turns anticlockwise on a display whose y grows downwards: at a quarter turn (13,
        // -40) becomes (-40, -13) from the centre.
        corner = {Round(centre.x + corner.x * cosine + corner.y * sine),
                  Round(centre.y - corner.x * sine + corner.y * cosine)};
    }
    return outline_;
}

void CGraphicImplant::UpdateOutlineAndHandles(const Rect& display) {
    ComputeOutline(display);
    // The two corners of the tip get no handle.
    BuildHandleRects({outline_[0], outline_[1], outline_[kRightShoulder], outline_[kLeftShoulder]});
}

void CGraphicImplant::SetPoints(const CTopList& points, Point origin, Coordinates coordinates) {
    StorePoints(points, origin, coordinates);
    UpdateOutlineAndHandles(displayRect_);
}

Rect CGraphicImplant::GetInvalidateRect(const Rect& display) {
    ComputeOutline(display);
    return GetPointsBoundRect({outline_.begin(), outline_.end()});
}

// From inside, the line to any corner has other corners on both of its sides.
bool CGraphicImplant::Encloses(Point point) const {
    const std::size_t count = outline_.size();
    for (std::size_t k = 0; k < count; ++k) {
        // 64 bits leave room for the product of two of these values.
        const auto sideOf = [&](std::size_t step) -> int64_t {
            return SignedDistance(point, outline_[k], outline_[(k + step) % count]);
        };
        bool divides = false;
        // The next corner sets the reference side, and a negative product means another corner
        // lies opposite. Seen from outside, an outermost corner has the others on one side only,
        // which ends the search. A zero does not count as opposite.
        for (std::size_t step = 2; step < count; ++step) divides |= sideOf(1) * sideOf(step) < 0;
        if (!divides) return false;
    }
    return true;
}

bool CGraphicImplant::HitTest(Point point, const Rect& display) {
    ComputeOutline(display);
    const auto isNear = [point](Point corner) {
        return BoxAround(corner, kCornerReach, kCornerReach).Contains(point);
    };
    // The boxes also catch points just outside a corner.
    return std::any_of(outline_.begin(), outline_.end(), isNear) || Encloses(point);
}

void CGraphicImplant::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    if (!visible_ || displayPoints_.empty()) return;
    UpdateOutlineAndHandles(display);
    const Point centre = MappedPoints(display)[0];
    // DrawClipped ignores both points and draws the stored outline, so the update above must come
    // first.
    DrawClipped(dc, display, centre, centre, dragging_, clip);
}

void CGraphicImplant::DrawClipped(DeviceContext& dc, const Rect& /*display*/, Point /*p*/,
                                  Point /*q*/, bool useXor, const Clip& clip) {
    const SavedState saved(dc);
    dc.SetClip(clip);
    SelectPenFor(dc, selected_, useXor);
    const Brush ownBrush = dc.SelectBrush(kFillColour);
    dc.DrawPolygon(outline_);
    dc.DrawLine(outline_[kRightShoulder], outline_[kLeftShoulder]);
    // Put back before the handles, which would otherwise start with the fill colour selected.
    dc.SelectBrush(ownBrush);
    DrawSelectedHandles(dc, useXor);
}

void CGraphicImplant::MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                                 DeviceContext* dc) {
    if (displayPoints_.empty()) return;
    // Runs while the old outline is still stored, and the call at the end runs with the new one.
    // Changes to the position or angle belong between the two.
    Redraw(dc, display);
    {
        // The block ends the life of `mapped` before CommitMove runs.
        const Mapped mapped(*this, display);
        Point& centre = displayPoints_[0];
        // An empty handle moves the whole implant, any other turns it.
        if (handle.IsEmpty()) {
            centre = centre + (to - from);
        } else {
            const double turn = AngleAt(centre, from, to).value_or(0);
            // The side on which `to` lies supplies the sign of the turn. The turn is added to the
            // present angle, so successive drags accumulate.
            const bool clockwise = SignedDistance(centre, from, to) < 1;
            implantAngle_ = WrapAngle(implantAngle_ + (clockwise ? -turn : turn));
        }
    }
    CommitMove();
    UpdateOutlineAndHandles(display);
    Redraw(dc, display);
}

}  // namespace odentra
