/*
 * Reads border settings, applies them to a rectangle, and fits a display curve to the
 * characteristic points of a histogram.
 */
#include "engine/devices/pano/auto_curve.h"

#include "platform/numbers.h"
#include "primitives/registry.h"
#include "primitives/statistics/auto_lut.h"

namespace odentra {

Borders Borders::Read(std::string_view key, int fallback) {
    const auto read = [&](std::string_view name) {
        return ReadRegistryDword(key, name, fallback).value;
    };
    return {read("BorderLeft"), read("BorderTop"), read("BorderRight"), read("BorderBottom")};
}

Rect Borders::Inside(const Rect& image) const {
    // Left and top serve as coordinates, so the image is expected to start at 0, 0. The far sides
    // are subtracted in 64 bits and then limited, so that an extreme setting cannot overflow: 1000
    // less 50 gives 950.
    const Rect inside = Intersect(image, {left, top, Saturate<int>(int64_t{image.right} - right),
                                          Saturate<int>(int64_t{image.bottom} - bottom)});
    return inside.IsEmpty() ? image : inside;
}

std::optional<PowerMix> FitAutoCurve(const StatisticsHistogram* histogram) {
    if (histogram == nullptr) return std::nullopt;
    const auto points = FindCharacteristicPoints(*histogram);
    return CTImgPano<uint8_t>::FitLutCurve(points.get(), histogram->LevelCount());
}

}  // namespace odentra
