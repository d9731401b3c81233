#pragma once

// The parameters of the multi-resolution filter: built in, or from a file of the user's.

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

namespace odentra {

inline constexpr int kMRADetailLevels = 6;

/// The gain curve of one detail level: three straight bands over a coefficient's magnitude.
struct MRALevelParams {
    float enhancementFactor = 0;       ///< slope of the middle band; 0 removes the level
    float largeScaleThreshold = 0;     ///< upper end of the middle band
    float noiseSuppressionFactor = 0;  ///< slope of the lowest band, relative to the middle one
    float noiseThreshold = 0;          ///< upper end of the lowest band
    float largeScaleBoostFactor = 0;   ///< slope of the top band, at most that of the middle one

    bool operator==(const MRALevelParams&) const = default;
};

/// From the finest level to the coarsest.
using MRAParameterTable = std::array<MRALevelParams, kMRADetailLevels>;

/// The filter's presets. A mode that has one known use is named for it.
enum class MRAMode : int {
    Unset = -1,
    Smooth = 0,
    DefaultCurves = 1,
    Fine = 2,
    CRPanoSharpness = 3,
    CRPanoContrast = 4,
    CRIntraOralSharpness = 5,
};

/// The default table.
MRAParameterTable InitMRAParameterTable();

/// The default table with the mode's enhancement factors; nothing for an unknown mode.
std::optional<MRAParameterTable> CreateMRAPresetParameters(MRAMode mode);

/// An INI file with one parameter table per section.
class CEnhanceFilterParamFile {
public:
    /// Where the optional file of the CR filters is looked for. It changes how radiographs look,
    /// so it lies in the user's own settings folder.
    static std::filesystem::path DefaultPath();

    explicit CEnhanceFilterParamFile(std::filesystem::path path) : path_{std::move(path)} {}

    /// Never fails: what is missing or no number reads as 0. Nine characters of a value count.
    MRAParameterTable ReadSection(std::string_view section) const;

private:
    std::filesystem::path path_;
};

}  // namespace odentra
