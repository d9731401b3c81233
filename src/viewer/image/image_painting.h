#pragma once

// How the view, the preview and the page show an image.

#include "platform/device_context.h"
#include "viewer/image/wrapper_image.h"

namespace odentra {

/// Enlargement limits: the screen never shows more than the image's own size; the page is filled.
inline constexpr int kNeverEnlarge = 1;
inline constexpr int kEnlargeFreely = -1;

/// The image's shape, fitted into `area` and centred there.
Rect GetFitRect(const Rect& area, CMOXWrapperImage& image, int enlargementLimit);

/// Stretches the image over `target`, with its annotations and its filter badge. Only the first
/// paint after a change of the pixels runs the enhancement. False when there is no picture.
bool PaintMOXImage(const Rect& target, CMOXWrapperImage& image, DeviceContext& dc);

/// Fills the four strips of `area` that lie around `imageRect`.
void FillAround(DeviceContext& dc, const Rect& area, const Rect& imageRect, Colour colour);

/// Paints the image, if any, and the background around it. When painting fails the image's place
/// gets the background too, and the result is false.
bool PaintOnBackground(DeviceContext& dc, const Rect& area, CMOXWrapperImage* image,
                       const Rect& imageRect, Brush background);

}  // namespace odentra
