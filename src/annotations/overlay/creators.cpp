/*
 * Builds new annotation objects from a Creation and the overlay's settings. Each row of kCreators
 * ties a kind to its counter, its least number of points, its first-drawing rule and a make
 * function, and FindCreator returns the row. The make functions set what is particular to the
 * shape and hand back the points it is to be placed at. Some take these from Creation::points,
 * others from firstPoint and secondPoint.
 */
#include "annotations/overlay/creators.h"

#include <array>

#include "annotations/shapes/implant.h"
#include "annotations/shapes/rectangle.h"
#include "annotations/shapes/text.h"
#include "annotations/shapes/tracing.h"

namespace odentra {
namespace {

constexpr int kCircleLabelGap = 5;

// The result is typed as Plain, so Traced must derive from it, and callers can reach only Plain's
// setters.
template <class Plain, class Traced>
std::shared_ptr<Plain> MakeEither(const Creation& from) {
    if (from.params) return std::make_shared<Traced>();
    return std::make_shared<Plain>();
}

// Here the second value is halved and the third is not; circles and lines do the reverse, so the
// sets are not interchangeable.
LabelMetrics AngleMetrics(const TextMetrics& text) {
    return {text.height / 2, text.maxWidth / 2, text.averageWidth};
}

// The radii must go to the setters of the space the points are given in, or they would be read at
// the wrong scale.
void SetRadii(CGraphicEllipse& ellipse, Coordinates coordinates, int x, int y) {
    if (coordinates == Coordinates::Image) {
        ellipse.SetImageRadiusX(x);
        ellipse.SetImageRadiusY(y);
    } else {
        ellipse.SetRadiusX(x);
        ellipse.SetRadiusY(y);
    }
}

template <class Shape>
Unplaced MakeFromPoints(const Creation& from, const CreationSetting& /*setting*/) {
    return {std::make_shared<Shape>(), from.points};
}

Unplaced MakeRectangle(const Creation& from, const CreationSetting& setting) {
    auto rectangle = std::make_shared<CGraphicRectangle>();
    rectangle->SetHollow(setting.hollow);
    return {rectangle, from.points};
}

Unplaced MakeEllipse(const Creation& from, const CreationSetting& setting) {
    auto ellipse = std::make_shared<CGraphicEllipse>();
    ellipse->SetHollow(setting.hollow);
    // Only the first and last points count, and the list must not be empty. Corners (10, 20) and
    // (50, 80) give radii 20 and 30, and the centre (30, 50) becomes the only point.
    const Rect box = Rect::Spanning(from.points.front(), from.points.back());
    SetRadii(*ellipse, from.coordinates, box.Width() >> 1, box.Height() >> 1);
    return {ellipse, {box.Centre()}};
}

Unplaced MakeSegment(const Creation& from, const CreationSetting& /*setting*/) {
    // Without params the kind is Plain, which leads to a CGraphicSegment. Within a tracing, Plain
    // and Line both end as a CGraphicCephV3Line.
    const LineKind kind = from.params ? from.params->lineKind : LineKind::Plain;
    if (kind == LineKind::Axis) return {std::make_shared<CGraphicCephV3Axis>(), from.points};
    if (kind == LineKind::Plane) return {std::make_shared<CGraphicCephV3Plane>(), from.points};
    return {MakeEither<CGraphicSegment, CGraphicCephV3Line>(from), from.points};
}

Unplaced MakeArrow(const Creation& from, const CreationSetting& /*setting*/) {
    // An arrow is a segment of another kind. It has no tracing form, so params is not consulted.
    auto arrow = std::make_shared<CGraphicSegment>();
    arrow->SetSegmentKind(SegmentKind::Arrow);
    return {arrow, from.points};
}

Unplaced MakeImplant(const Creation& from, const CreationSetting& setting) {
    auto implant = std::make_shared<CGraphicImplant>();
    implant->SetImplantSize(from.details.implantWidth, from.details.implantLength);
    implant->SetAngle(from.details.implantAngle);
    const PixelSize pixel = setting.pixelSize.BeforeTurn();
    // Pixels times millimetres per pixel: 1000 pixels at 0.1 make 100 mm.
    implant->SetImageSizeInMillimetres(setting.imageSize.width * pixel.x,
                                       setting.imageSize.height * pixel.y);
    return {implant, from.points};
}

Unplaced MakeText(const Creation& from, const CreationSetting& setting) {
    auto text = std::make_shared<CGraphicText>();
    text->SetMirrored(from.details.textMirrored);
    text->SetVertical(from.details.textVertical);
    text->SetTextFlag(from.details.textFlag);
    text->SetTextLength(from.details.text.size());
    text->SetText(from.details.text);
    Font font = setting.font;
    // Set in both cases, so that horizontal text does not take over an escapement from the
    // overlay's font. SetVertical must have run before this.
    font.escapement = text->IsVertical() ? kVerticalEscapement : 0;
    text->SetFont(font);
    return {text, from.points};
}

Unplaced MakeAngle(const Creation& from, const CreationSetting& setting) {
    auto angle = MakeEither<CGraphicAngle, CGraphicCephV3Angle>(from);
    angle->SetLabelMetrics(AngleMetrics(setting.textMetrics));
    return {angle, from.points};
}

Unplaced MakeFourPointAngle(const Creation& from, const CreationSetting& setting) {
    auto angle = MakeEither<CGraphic4PointAngle, CGraphicCephV34PointAngle>(from);
    angle->SetLabelMetrics(AngleMetrics(setting.textMetrics));
    // Without params the object keeps its own defaults for these three.
    if (from.params) {
        angle->SetDrawLine1(from.params->drawLine1);
        angle->SetDrawLine2(from.params->drawLine2);
        angle->SetSupplementMode(from.params->supplementMode);
    }
    return {angle, from.points};
}

Unplaced MakeCircle(const Creation& from, const CreationSetting& setting) {
    auto circle = MakeEither<CGraphicCircle, CGraphicCephV3Circle>(from);
    const int radius = RadiusTo(from.firstPoint, from.secondPoint);
    SetRadii(*circle, from.coordinates, radius, radius);
    // The radius is also the first measured value, stored in the field for the same space as the
    // points.
    if (from.coordinates == Coordinates::Image) {
        circle->SetMeasureValue2(radius);
    } else {
        circle->SetMeasureValue(radius);
    }
    const TextMetrics& text = setting.textMetrics;
    // Uses the full text height plus the gap, where lines use half the height: a height of 16
    // gives 21.
    circle->SetLabelMetrics({text.height + kCircleLabelGap, text.maxWidth, text.averageWidth / 2});
    return {circle, {from.firstPoint}};
}

template <class Plain, class Traced>
Unplaced MakeLine(const Creation& from, const CreationSetting& setting) {
    auto line = MakeEither<Plain, Traced>(from);
    const TextMetrics& text = setting.textMetrics;
    line->SetLabelMetrics({text.height / 2, text.maxWidth, text.averageWidth / 2});
    // Swaps the two, since Creation gives a line's last point first. With firstPoint (90, 40) and
    // secondPoint (10, 40), the line runs from (10, 40) to (90, 40).
    return {line, {from.secondPoint, from.firstPoint}};
}

Unplaced MakePoint(const Creation& from, const CreationSetting& /*setting*/) {
    // Only a tracing has a landmark to set, so the plain point leaves before params is read.
    if (!from.params) return {std::make_shared<CGraphicPoint>(), {from.firstPoint}};
    auto landmark = std::make_shared<CGraphicCephV3Landmark>();
    landmark->SetLandmark(from.params->landmark);
    return {landmark, {from.firstPoint}};
}

Unplaced MakeSpline(const Creation& from, const CreationSetting& /*setting*/) {
    return {MakeEither<CGraphicSpline, CGraphicCephV3Spline>(from), from.points};
}

using Kind = ObjectKind;
using Type = DrawingType;
using enum FirstDrawing;

// A minimum of 0 marks the kinds that read firstPoint and secondPoint instead of the list. The 1
// for ellipses matters because MakeEllipse calls front() and back(). A new kind needs a row here,
// or FindCreator returns null for it.
constexpr auto kCreators = std::to_array<Creator>({
    {Kind::Rectangle, Type::Rectangle, 1, Never, MakeRectangle},
    {Kind::Ellipse, Type::Ellipse, 1, Always, MakeEllipse},
    {Kind::Segment, Type::Segment, 1, Always, MakeSegment},
    {Kind::Arrow, Type::Arrow, 1, Always, MakeArrow},
    {Kind::Implant, Type::Implant, 1, Always, MakeImplant},
    {Kind::Text, Type::Text, 1, Always, MakeText},
    {Kind::FreeHand, Type::FreeHand, 1, UnlessPrinting, MakeFromPoints<CGraphicHandFreeLine>},
    {Kind::Angle, Type::Angle, CGraphicAngle::kPointCount, UnlessPrinting, MakeAngle},
    {Kind::Circle, Type::Circle, 0, UnlessPrinting, MakeCircle},
    {Kind::Polyline, Type::Polyline, 1, UnlessPrinting, MakeFromPoints<CGraphicPolyline>},
    {Kind::Perpendicular, Type::Perpendicular, 0, Never,
     MakeLine<CGraphicOrthoLine, CGraphicCephV3OrthoLine>},
    {Kind::Point, Type::Point, 0, UnlessPrinting, MakePoint},
    {Kind::MeasuredLine, Type::MeasuredLine, 0, UnlessPrinting,
     MakeLine<CGraphicLine, CGraphicCephV3Distance>},
    {Kind::Spline, Type::Spline, 1, UnlessPrinting, MakeSpline},
    {Kind::MeasuredPolyline, Type::MeasuredPolyline, 1, UnlessPrinting,
     MakeFromPoints<CGraphicPolylineMeasure>},
    {Kind::FourPointAngle, Type::FourPointAngle, CGraphic4PointAngle::kPointCount, UnlessPrinting,
     MakeFourPointAngle},
});

}  // namespace

// The pointer leads into a constant table: it stays valid, and the caller must not delete it.
const Creator* FindCreator(ObjectKind kind) {
    for (const Creator& creator : kCreators) {
        if (creator.kind == kind) return &creator;
    }
    return nullptr;
}

}  // namespace odentra
