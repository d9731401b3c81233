/*
 * Builds the settings of a panoramic unit by combining a built-in table with registry values. A
 * unit code picks one table row, which names the registry keys and holds the defaults for values
 * that differ between units. `ReadPanoUnitParameters` reads borders, stretch and the two pyramid
 * passes through that row, while `ReadRawPercentiles` uses the row's other key for the stretch
 * that comes first. No value is kept between calls, so each call reads the registry afresh.
 */
#include "engine/devices/pano/unit_parameters.h"

#include <algorithm>
#include <string>

#include "primitives/registry.h"

namespace odentra {
namespace {

using BandValues = std::array<int32_t, LensPyramid::kMaxBands>;

// Defaults by band number. Entries past a row's own band count still matter, since a `Level`
// setting can raise that count: `Plus` has 5 bands by default, and a `Level` of 7 also uses 29 and
// 19.
constexpr BandValues kFirstWeights{10, 50, 59, 49, 39, 29, 19, 9};
constexpr BandValues kSecondWeights{0, 80, 59, 49, 39, 29, 19, 9};
constexpr BandValues kGains{576, 576, 672, 768, 864, 960, 1056, 1152};

// Keys lie below BELVIX\PANO. Their uneven names, and "Gans", are those of installed settings.
struct Pass {
    std::string_view key;
    int32_t levels;
    BandValues weights;
    std::string_view sizeName = "Gauss";
};

// `borderKey` serves the stretch percentages and `AdjustWithBorder` as well as the borders;
// `percentileKey` is for the raw percentages alone.
struct Unit {
    EnhancedPanoUnit code;
    std::string_view percentileKey;
    std::string_view borderKey;
    Pass first;
    Pass second;
};

using enum EnhancedPanoUnit;

// `Plus` must stay first, because `FindUnit` falls back to the front row. Some rows share keys: a
// change under `Gauss1` or `Gauss2` reaches both `Plus` and `ZT5748`.
constexpr std::array kUnits{
    Unit{Plus, "LUT", "LUT", {"Gauss1", 5, kFirstWeights}, {"Gauss2", 3, kSecondWeights}},
    Unit{Q3275E,
         "LUTVantrel",
         "LUTVantrel",
         {"GaussVantrel1", 5, kFirstWeights},
         {"GaussVantrel2", 4, {0, 60, 59, 49, 39, 29, 19, 9}}},
    Unit{Q6481H,
         "LUTQ6481H",
         "LUTQ6481H",
         {"GaussH1", 5, kFirstWeights},
         {"GaussH2", 3, kSecondWeights, "Gans"}},
    Unit{ZT4627,
         "LUTZT4627",
         "LUTZT4627",
         {"Gauss1ZT4627", 4, {0, 70, 50, 40, 30, 20, 10, 1}},
         {"Gauss2ZT4627", 3, kSecondWeights, "Gans"}},
    Unit{ZT5748, "LUTZT5748H", "LUT", {"Gauss1", 5, kFirstWeights}, {"Gauss2", 3, kSecondWeights}},
    Unit{ZT5748Select,
         "LUTZT5748Select",
         "LUTZT5748S",
         {"Gauss1ZT5748S", 5, kFirstWeights},
         {"Gauss2ZT5748S", 3, kSecondWeights}},
};

const Unit& FindUnit(EnhancedPanoUnit code) {
    const auto* unit = std::ranges::find(kUnits, code, &Unit::code);
    return unit == kUnits.end() ? kUnits.front() : *unit;
}

std::string FullKey(std::string_view key) { return "BELVIX\\PANO\\" + std::string{key}; }

int32_t Read(std::string_view key, std::string_view name, int32_t fallback) {
    return ReadRegistryDword(FullKey(key), name, fallback).value;
}

// A band count outside the kernel's range gives no bands, which the kernel refuses.
LensPyramid ReadPyramid(const Pass& pass) {
    // The prefix gives value names such as `Gauss1Size` or, for the rows with the odd spelling,
    // `Gans1Size`.
    const std::string sizeName{pass.sizeName};
    LensPyramid pyramid{
        .factor = Read(pass.key, "Frequency", 2),
        .highPass = {Read(pass.key, sizeName + "1Size", 1), Read(pass.key, "Sigma1_100", 100)},
        .lowPass = {Read(pass.key, sizeName + "2Size", 3), Read(pass.key, "Sigma2_100", 200)},
        .histogramBorder = Read(pass.key, "HistoBorder", 16)};
    const int32_t levels = Read(pass.key, "Level", pass.levels);
    // Keeps `band` inside the weights and gains below. A `Level` of zero or less passes this test
    // but never enters the loop, so it gives no bands either.
    if (levels > std::ssize(kGains)) return pyramid;
    for (int band = 0; band < levels; ++band) {
        const std::string number = std::to_string(band);
        pyramid.bands.push_back(
            {static_cast<uint16_t>(Read(pass.key, "k" + number + "_100", pass.weights[band])),
             static_cast<uint16_t>(Read(pass.key, "Clip" + number + "_128", kGains[band]))});
    }
    return pyramid;
}

}  // namespace

PanoUnitParameters ReadPanoUnitParameters(EnhancedPanoUnit unit) {
    constexpr int kDefaultBorder = 50;
    const Unit& row = FindUnit(unit);
    PanoUnitParameters parameters{
        .borders = Borders::Read(FullKey(row.borderKey), kDefaultBorder),
        .stretch = {Read(row.borderKey, "GaussLowPercent", 1) / 100.0,
                    Read(row.borderKey, "GaussHighPercent", 99) / 100.0},
        .adjustWithBorder = Read(row.borderKey, "AdjustWithBorder", 0) >= 1};
    // Only the first switch takes a number above 1 for "on".
    if (Read(row.first.key, "Enable", 1) >= 1) parameters.passes[0] = ReadPyramid(row.first);
    // A pass that is off stays an empty optional. An `Enable` of 2 leaves this one off, though it
    // turns the first one on.
    if (Read(row.second.key, "Enable", 1) == 1) parameters.passes[1] = ReadPyramid(row.second);
    return parameters;
}

Percentiles ReadRawPercentiles(EnhancedPanoUnit unit) {
    const std::string_view key = FindUnit(unit).percentileKey;
    const int32_t low = Read(key, "RawLowPercent", 0);
    const int32_t high = Read(key, "RawHighPercent", 100);
    // Two zeros would describe an empty window, so they select the full range of 0 to 1. Otherwise
    // percentages become shares: 2 and 98 give 0.02 and 0.98.
    return low == 0 && high == 0 ? Percentiles{} : Percentiles{low / 100.0, high / 100.0};
}

}  // namespace odentra
