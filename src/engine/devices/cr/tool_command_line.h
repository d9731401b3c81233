#pragma once

// The arguments of the external CR tool. Each token is one argument, whatever it holds.

#include <optional>
#include <string>
#include <string_view>

#include "engine/devices/cr/tool_extension.h"
#include "platform/process.h"

namespace odentra {

/// One image for the tool. The paths may be enclosed in double quotes, which are not passed on.
struct NevraToolParameters {
    std::string inputPath;
    std::string outputPath;
    int width = 0;
    int height = 0;
    double pixelWidth = 0;  ///< mm
};

bool StartsAndEndsWith(std::string_view text, char character);
inline bool IsQuoted(std::string_view text) { return StartsAndEndsWith(text, '"'); }

/// Input, output, mode, width, height, pixel width, extra. None when a path or a size is missing,
/// or the pixel width is no positive number.
std::optional<CommandLine> BuildToolCommandLine(const NevraToolParameters& parameters, int mode,
                                                std::string_view extra);

/// The same with the version text in front, and the level and the version's flag behind the mode.
/// None also for a version that is not extended.
std::optional<CommandLine> BuildToolCommandLineV1(const NevraToolParameters& parameters, int mode,
                                                  int level,
                                                  NevraExtensionDecoderForRQ8::Version version,
                                                  std::string_view versionText,
                                                  std::string_view extra);

}  // namespace odentra
