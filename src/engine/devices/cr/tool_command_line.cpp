/*
 * Turns the parameters of one image into the argument list of the external CR tool, or into
 * nothing when they are incomplete. The longer form is built on the shorter one: it takes over the
 * checks and the finished list, then inserts its own tokens by position. A new token in the shared
 * list therefore shifts what the longer form relies on.
 */
#include "engine/devices/cr/tool_command_line.h"

#include <cmath>

#include "platform/numbers.h"

namespace odentra {
namespace {

constexpr int kPixelWidthDigits = 8;

// Takes off one pair of quotes at most. A lone quote stays, because IsQuoted wants two characters,
// and a pair with nothing between gives an empty argument.
std::string Unquoted(std::string_view text) {
    return std::string{IsQuoted(text) ? text.substr(1, text.size() - 2) : text};
}

bool IsComplete(const NevraToolParameters& parameters) {
    return !parameters.inputPath.empty() && !parameters.outputPath.empty() &&
           parameters.width != 0 && parameters.height != 0 &&
           std::isfinite(parameters.pixelWidth) && parameters.pixelWidth > 0;
}

}  // namespace

bool StartsAndEndsWith(std::string_view text, char character) {
    return text.size() >= 2 && text.front() == character && text.back() == character;
}

std::optional<CommandLine> BuildToolCommandLine(const NevraToolParameters& parameters, int mode,
                                                std::string_view extra) {
    if (!IsComplete(parameters)) return std::nullopt;
    return CommandLine{Unquoted(parameters.inputPath),
                       Unquoted(parameters.outputPath),
                       std::to_string(mode),
                       std::to_string(parameters.width),
                       std::to_string(parameters.height),
                       FormatGeneral(parameters.pixelWidth, kPixelWidthDigits),
                       Unquoted(extra)};
}

std::optional<CommandLine> BuildToolCommandLineV1(const NevraToolParameters& parameters, int mode,
                                                  int level,
                                                  NevraExtensionDecoderForRQ8::Version version,
                                                  std::string_view versionText,
                                                  std::string_view extra) {
    using enum NevraExtensionDecoderForRQ8::Version;
    constexpr int kBehindMode = 3;
    auto line = BuildToolCommandLine(parameters, mode, extra);
    if (!line || (version != Extended && version != ExtendedFlagged)) return std::nullopt;
    // This has to come before the version text goes in front, since the offset counts from the
    // input path. Input, output and mode hold positions 0 to 2, so level and flag land at 3 and 4,
    // and end at 4 and 5.
    line->insert(line->begin() + kBehindMode,
                 {std::to_string(level), version == ExtendedFlagged ? "1" : "0"});
    line->insert(line->begin(), Unquoted(versionText));
    return line;
}

}  // namespace odentra
