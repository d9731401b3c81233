/*
 * Holds the places where tracing objects depart from their plain shapes or from the Tracing
 * template: what a landmark records and when it turns, how much area measurements repaint, and how
 * circles are copied. Two overrides name a base class outright to step past the template or the
 * nearer shape.
 */
#include "annotations/shapes/tracing.h"

#include "platform/text.h"

namespace odentra {
namespace {

constexpr std::string_view kEarRod = "EarRod";
constexpr int kExtensionMargin = 3;

}  // namespace

SDrawingRecord CGraphicCephV3Landmark::ExportRecord() const {
    SDrawingRecord record = CGraphicPoint::ExportRecord();
    record.landmark = isLandmark_;
    return record;
}

void CGraphicCephV3Landmark::Rotate(Point centre, int degrees) {
    // The whole label is compared without regard to case, so "earrod" stays put as well.
    if (!EqualsIgnoringCase(label_, kEarRod)) CGraphicPoint::Rotate(centre, degrees);
}

void CGraphicCephV3Landmark::CopyLandmark(const CGraphicCephV3Landmark& other) {
    CopyFrom(other);
    // CopyFrom belongs to the base classes, which do not know this flag.
    isLandmark_ = other.isLandmark_;
}

Rect CGraphicCephV3Distance::GetInvalidateRectFor(const Rect& display) {
    const Rect line = GetInvalidateRect(display);  // Also maps the extended points.
    const Rect extended = Rect::Spanning(extendedPoints_[0], extendedPoints_[1]);
    return Unite(line, extended.Inflated(kExtensionMargin));
}

Rect CGraphicCephV3OrthoLine::GetInvalidateRect(const Rect& display) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): this perpendicular has room for a label.
    return CGraphicLine::GetInvalidateRect(display);
}

void CGraphicCephV3OrthoLine::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    // Tested here because the call below bypasses the template's test; returning early also leaves
    // out the label.
    if (!visible_) return;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the template only tests visibility.
    CGraphicOrthoLine::Draw(dc, display, clip);
    DrawLengthLabel(dc, display, clip);
}

void CGraphicCephV3Circle::CopyCircle(const CGraphicCephV3Circle& other) {
    CopyFrom(other);
    dragSide_ = other.dragSide_;
    radiusX_ = other.radiusX_;
    radiusY_ = other.radiusY_;
    imageRadiusX_ = other.imageRadiusX_;
    imageRadiusY_ = other.imageRadiusY_;
    measureValue2_ = other.measureValue2_;
    // Comes last, so whatever it sets stands over the fields copied above.
    SetRadius(other.GetRadius());
}

void CGraphicCephV34PointAngle::SetPoints(const CTopList& points, Point origin,
                                          Coordinates coordinates) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the template would ignore the origin.
    CGraphic4PointAngle::SetPoints(points, origin, coordinates);
}

}  // namespace odentra
