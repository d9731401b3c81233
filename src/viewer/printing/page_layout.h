#pragma once

// The printed page: a title line, three lines of details, the image and two lines at the foot.

#include <string>
#include <string_view>

#include "platform/device_context.h"
#include "viewer/document/image_texts.h"

namespace odentra {

struct VersionStrings {
    std::string description;
    std::string version;
};

/// Of this program.
VersionStrings GetFileVersionStrings();

Size MeasureTextExtent(const DeviceContext& dc, std::string_view text);

/// Prints the frame and all texts in the context's font. Returns the area left for the image.
Rect PrintImageInfo(DeviceContext& dc, CMOXWrapperImage& image, Size page);

/// Prints date, teeth and comment from the top of `area`, and cuts them at its bottom.
void PrintImageDetails(DeviceContext& dc, const PrintTexts& texts, Rect area, int lineHeight);

/// The whole page. False when the image gives no picture.
bool PrintPage(DeviceContext& dc, CMOXWrapperImage& image, Size page);

}  // namespace odentra
