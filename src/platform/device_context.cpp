#include "platform/device_context.h"

#include <utility>

namespace odentra {

void DeviceContext::SetState(DrawingState state) { state_ = std::move(state); }

Pen DeviceContext::SelectPen(Pen pen) { return std::exchange(state_.pen, pen); }

Brush DeviceContext::SelectBrush(Brush brush) { return std::exchange(state_.brush, brush); }

Font DeviceContext::SelectFont(Font font) { return std::exchange(state_.font, std::move(font)); }

RasterOp DeviceContext::SetRasterOp(RasterOp op) { return std::exchange(state_.rasterOp, op); }

BackgroundMode DeviceContext::SetBackgroundMode(BackgroundMode mode) {
    return std::exchange(state_.backgroundMode, mode);
}

Colour DeviceContext::SetTextColour(Colour colour) {
    return std::exchange(state_.textColour, colour);
}

Clip DeviceContext::SetClip(Clip clip) { return std::exchange(state_.clip, clip); }

Clip DeviceContext::RemoveClip() { return SetClip(std::nullopt); }

Clip DeviceContext::IntersectClip(const Rect& rect) {
    return SetClip(state_.clip ? Intersect(*state_.clip, rect) : rect);
}

SavedState::~SavedState() { dc_.SetState(std::move(state_)); }

}  // namespace odentra
