#pragma once

// The display curve that suits the histogram of a panoramic image.

#include <memory>
#include <optional>
#include <string_view>

#include "primitives/containers/histogram.h"
#include "primitives/images/pano_image.h"

namespace odentra {

/// The levels of a display image, and the bins of the histogram that its curve is fitted to.
inline constexpr int kDisplayLevels = 256;

/// How many pixels at each edge of an image are left out.
struct Borders {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The four border settings under `key`.
    static Borders Read(std::string_view key, int fallback);

    /// What they leave of `image`; all of it when that would be nothing.
    Rect Inside(const Rect& image) const;
};

/// The levels of `region` gathered into 256 bins, without gaps; null for 32 bits.
template <typename T>
std::unique_ptr<StatisticsHistogram> BuildHistogram(const CTImgNB<T>& image, const Rect& region) {
    CTHistogram<T> levels{region, image.Bits()};
    auto histogram = levels.FillRoi(image.Pixels()) ? levels.ResampleTo8Bit() : nullptr;
    if (histogram) histogram->FillEmptyBins();
    return histogram;
}

/// None without a histogram, or for one that has no peak that matters.
std::optional<PowerMix> FitAutoCurve(const StatisticsHistogram* histogram);

}  // namespace odentra
