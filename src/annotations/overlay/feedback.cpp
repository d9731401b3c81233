// What follows the mouse while a figure is being drawn or a band dragged.

#include "annotations/overlay/overlay_manager.h"

namespace odentra {
namespace {

// Padded with blanks, so that a shorter number covers the one before it.
constexpr std::size_t kAngleCharacters = 3;

}  // namespace

// Drawing in white with Xor inverts the pixels, so repeating the same shape erases it. Null while
// the objects are hidden or the window gives no context, and callers must test for that.
std::unique_ptr<DeviceContext> COverlayMgnt::FeedbackContext(Reach reach) const {
    std::unique_ptr<DeviceContext> dc = objectsShown_ ? WindowContext(reach) : nullptr;
    if (!dc) return nullptr;
    dc->SetRasterOp(RasterOp::Xor);
    dc->SelectPen({.colour = kWhite});
    dc->SelectBrush(kNullBrush);
    return dc;
}

void COverlayMgnt::XorRectangle(const Rect& rect, Reach reach) const {
    if (const auto dc = FeedbackContext(reach)) dc->DrawRectangle(rect);
}

void COverlayMgnt::XorCircle(Point centre, Point rim, Reach reach) const {
    const int radius = RadiusTo(centre, rim);
    if (const auto dc = FeedbackContext(reach)) dc->DrawEllipse(BoxAround(centre, radius, radius));
}

void COverlayMgnt::DrawRubberRect(const Rect& rect) { XorRectangle(rect, Reach::Display); }

void COverlayMgnt::DrawRubberCircle(Point centre, Point rim) {
    XorCircle(centre, rim, Reach::Display);
}

// Replaces the Xor mode and white pen, so these lines stay until something repaints them. Fewer
// than two points draw nothing.
void COverlayMgnt::DrawRubberPolyline(const CTopList& points) {
    const auto dc = FeedbackContext(Reach::Display);
    if (!dc) return;
    dc->SetRasterOp(RasterOp::Copy);
    dc->SelectPen(defaultPen_);
    for (std::size_t i = 1; i < points.size(); ++i) dc->DrawLine(points[i - 1], points[i]);
}

// The angle lies at the last point, between the first point and the mouse. The box returned is the
// area written on, and is empty when nothing was drawn.
Rect COverlayMgnt::DrawAngleLabel(const CTopList& points, Point mouse) {
    const auto dc = FeedbackContext(Reach::Display);
    if (!dc || points.empty()) return {};
    const Scale toImage(displayRect_.Extent(), imageSize_);
    // Each axis has its own factor, so the angle stays true when pixels are not square.
    const auto angle = AngleAt(points.back(), points.front(), mouse, toImage.x * pixelSize_.x,
                               toImage.y * pixelSize_.y);
    std::string text = std::to_string(TruncatedDegrees(angle.value_or(0)));
    text.resize(kAngleCharacters, ' ');

    const TextMetrics metrics = dc->GetTextMetrics();
    // With a widest character of 8 pixels, this gives 12 on either side of the vertex.
    const int halfWidth = metrics.maxWidth * static_cast<int>(kAngleCharacters) / 2;
    const Rect box = BoxAround(points.back(), halfWidth, metrics.height / 2);
    dc->SetTextColour(defaultPen_.colour);
    dc->DrawTextInBox(box, text, TextLayout::Centred);
    return box;
}

}  // namespace odentra
