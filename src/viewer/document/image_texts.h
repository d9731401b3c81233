#pragma once

// What the status bar and the printed page say about an image, in code page 1252.

#include <array>
#include <string>

#include "viewer/image/wrapper_image.h"

namespace odentra {

inline constexpr size_t kStatusPaneCount = 6;

/// Family name, date, first tooth, tube voltage, tube current and exposure time.
using StatusTexts = std::array<std::string, kStatusPaneCount>;

StatusTexts MakeStatusTexts(CMOXWrapperImage& image);

/// The lines of the page's information block. One that has nothing to say is empty.
struct PrintTexts {
    std::string patient;
    std::string date;
    std::string teeth;
    std::string comment;
    std::string settings;
};

PrintTexts MakePrintTexts(CMOXWrapperImage& image);

}  // namespace odentra
