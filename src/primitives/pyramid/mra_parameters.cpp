/*
 * Fills the table of gain parameters that the filter applies level by level, finest first. The
 * built-in tables differ only in their enhancement factors, which the mode selects; the other
 * fields come from `TableWithFactors`. The file reader fills the same structure from one INI
 * section, with keys numbered by level.
 */
#include "primitives/pyramid/mra_parameters.h"

#include <string>

#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/settings.h"

namespace odentra {
namespace {

using PerLevel = std::array<float, kMRADetailLevels>;

constexpr PerLevel kLargeScaleThresholds{10, 25, 25, 25, 25, 25};

// By mode.
constexpr std::array<PerLevel, 6> kEnhancementFactors{{
    {0.0F, 2.4F, 2.7F, 2.3F, 1.675F, 1.4F},
    {0.8F, 5.0F, 4.0F, 3.0F, 2.0F, 1.3F},
    {2.8F, 3.2F, 3.0F, 2.75F, 2.5F, 2.2F},
    {0.0F, 3.3F, 3.3F, 2.8F, 1.85F, 1.5F},
    {0.0F, 1.5F, 2.1F, 1.8F, 1.5F, 1.3F},
    {0.0F, 3.6F, 3.0F, 2.75F, 2.5F, 2.0F},
}};

constexpr std::string_view kParameterFileName = "RUDidereDudeve.ini";
constexpr size_t kValueLength = 9;

// The file's noise keys 0 to 2 belong to the levels 3 to 5; existing files are written that way.
constexpr int kFirstLevelWithNoiseKeys = 3;

MRAParameterTable TableWithFactors(const PerLevel& factors) {
    MRAParameterTable table;
    for (int level = 0; level < kMRADetailLevels; ++level) {
        // A noise threshold of 0 leaves the lowest band empty, so the built-in curves have just
        // the middle and the top band.
        table[level] = {.enhancementFactor = factors[level],
                        .largeScaleThreshold = kLargeScaleThresholds[level],
                        .noiseSuppressionFactor = 1,
                        .noiseThreshold = 0,
                        .largeScaleBoostFactor = 1};
    }
    return table;
}

}  // namespace

MRAParameterTable InitMRAParameterTable() {
    return TableWithFactors(kEnhancementFactors[static_cast<size_t>(MRAMode::DefaultCurves)]);
}

std::optional<MRAParameterTable> CreateMRAPresetParameters(MRAMode mode) {
    // `Unset` is -1 and turns into a huge unsigned index, so the one comparison below refuses
    // negative modes as well as those past the end.
    const auto index = static_cast<size_t>(mode);
    if (index >= kEnhancementFactors.size()) return std::nullopt;
    return TableWithFactors(kEnhancementFactors[index]);
}

std::filesystem::path CEnhanceFilterParamFile::DefaultPath() {
    return UserSettingsFolder() / kParameterFileName;
}

MRAParameterTable CEnhanceFilterParamFile::ReadSection(std::string_view section) const {
    const IniFile file{path_};
    const auto read = [&](const std::string& key) {
        // The cut comes before the parsing, so "0.123456789" is read as 0.1234567.
        const std::string_view text = file.Value(section, key).value_or("").substr(0, kValueLength);
        return static_cast<float>(ParseLeadingDouble(text));
    };

    MRAParameterTable table;
    for (int level = 0; level < kMRADetailLevels; ++level) {
        MRALevelParams& params = table[level];
        params.enhancementFactor = read("ENHFACTOR" + std::to_string(level));
        params.largeScaleThreshold = read("LARGESCALETHRESHOLD" + std::to_string(level));
        // This key has no number: all levels of a section share one boost factor.
        params.largeScaleBoostFactor = read("LARGESCALEBOOSTFACTOR");
        params.noiseSuppressionFactor = 1;
        // Level 3 reads key 0 and level 5 reads key 2. Levels 0 to 2 keep the factor 1 and the
        // threshold 0 that the structure starts with, which means no noise band.
        if (const int key = level - kFirstLevelWithNoiseKeys; key >= 0) {
            params.noiseSuppressionFactor = read("NOISESUPPRESSFACTOR" + std::to_string(key));
            params.noiseThreshold = read("NOISETHRESHOLD" + std::to_string(key));
        }
    }
    return table;
}

}  // namespace odentra
