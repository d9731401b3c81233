/*
 * Translates between scan sources and their texts through one table searched in both directions,
 * so a pair added there serves both functions.
 */
#include "dicom/scan_sources.h"

#include <array>
#include <utility>

#include "platform/text.h"

namespace odentra {
namespace {

constexpr auto kSources = std::to_array<std::pair<std::string_view, ScanSource>>({
    {"Cut and Paste", ScanSource::CutAndPaste},
    {"Twain", ScanSource::Twain},
    {"File Import", ScanSource::FileImport},
    {"Digital Camera", ScanSource::DigitalCamera},
});

}  // namespace

std::string_view GetScanSourceText(ScanSource source) {
    for (const auto& [name, named] : kSources) {
        if (named == source) return name;
    }
    return {};
}

// Ignores case when matching, while `GetScanSourceText` gives the table's own spelling.
ScanSource GetScanSourceOfText(std::string_view text) {
    for (const auto& [name, named] : kSources) {
        if (EqualsIgnoringCase(text, name)) return named;
    }
    return ScanSource::None;
}

}  // namespace odentra
