/*
 * Turns an image's properties into the short texts of the status bar and the longer lines of the
 * printed page. Both makers read the same properties, but word them differently: a pane shows a
 * tube value of zero as unknown, while the page prints the number. A property that the image lacks
 * leaves its pane empty, or drops out of the settings line.
 */
#include "viewer/document/image_texts.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/text.h"

namespace odentra {
namespace {

constexpr int kHundredths = 100;
constexpr int kMillisecondsPerSecond = 1000;
constexpr const char* kUnknown = "NA";

// Expects year, month and day without separators: "20240315" becomes "03/15/2024". The start is
// clamped to the length because substr throws beyond the end, so a short date only loses fields:
// "2024" gives "//2024".
std::string MonthFirst(std::string_view date) {
    const auto field = [date](size_t start, size_t length) {
        return std::string{date.substr(std::min(start, date.size()), length)};
    };
    return field(4, 2) + "/" + field(6, 2) + "/" + field(0, 4);
}

std::string TubePane(std::optional<int32_t> hundredths, const char* unit) {
    if (!hundredths) return {};
    // The division drops the fraction: 6550 hundredths with " KV" read "65 KV".
    return *hundredths == 0 ? kUnknown : std::to_string(*hundredths / kHundredths) + unit;
}

std::string TimePane(std::optional<int32_t> milliseconds) {
    if (!milliseconds) return {};
    if (*milliseconds == 0) return kUnknown;
    // Exactly one second still counts as milliseconds: 1000 gives "1000 ms", whereas 1500 gives
    // "1.5 s".
    if (*milliseconds <= kMillisecondsPerSecond) return std::to_string(*milliseconds) + " ms";
    return FormatFixed(*milliseconds / double{kMillisecondsPerSecond}, 1) + " s";
}

std::string TeethLine(ToothFields teeth) {
    std::string list;
    for (const auto& tooth : teeth) {
        // The first empty field ends the list, even if later ones are filled. The fields "11" and
        // "12" give "Tooth Numbers : 11 12 ".
        if (tooth.empty()) break;
        list += tooth.str() + " ";
    }
    return list.empty() ? list : "Tooth Numbers : " + list;
}

bool PrintsEnhancement(ImageType type) {
    return !IsVisibleLight(type) && type != ImageType::Scanned5 && type != ImageType::Scanned;
}

std::string SettingsLine(CMOXWrapperImage& image) {
    std::string line;
    // Prefix and suffix appear only together with a number. A voltage of 7000 and a time of 80,
    // without a current, give "70KV 80ms  ".
    const auto append = [&](const char* prefix, PropertyId id, int divisor, const char* suffix) {
        if (const auto number = image.GetNumber(id)) {
            line += prefix + std::to_string(*number / divisor) + suffix;
        }
    };
    append("", PropertyId::TubeVoltage, kHundredths, "KV ");
    append("", PropertyId::TubeCurrent, kHundredths, "mA ");
    append("", PropertyId::ExposureTime, 1, "ms  ");
    if (PrintsEnhancement(image.GetType())) {
        line += "Image Enhancement : ";
        append("B", PropertyId::Brightness, 1, " ");
        append("C", PropertyId::Contrast, 1, " ");
        append("G", PropertyId::Gamma, 1, " ");
    }
    return line;
}

}  // namespace

StatusTexts MakeStatusTexts(CMOXWrapperImage& image) {
    const std::string_view date = image.GetText(PropertyId::AcquisitionDate);
    const ToothFields teeth = image.GetToothNumbers();
    return {
        std::string{image.GetText(PropertyId::PatientFamilyName)},
        date.empty() ? "" : MonthFirst(date),
        teeth.empty() ? kUnknown : "# " + teeth.front().str(),
        TubePane(image.GetNumber(PropertyId::TubeVoltage), " KV"),
        TubePane(image.GetNumber(PropertyId::TubeCurrent), " mA"),
        TimePane(image.GetNumber(PropertyId::ExposureTime)),
    };
}

PrintTexts MakePrintTexts(CMOXWrapperImage& image) {
    const auto text = [&](PropertyId id) { return std::string{image.GetText(id)}; };
    // Trimmed before the test for emptiness, so that a comment of nothing but trailing blanks
    // prints no heading.
    const std::string comment{TrimRight(image.GetText(PropertyId::Comment))};
    return {
        .patient = text(PropertyId::PatientGivenName) + "  " + text(PropertyId::PatientFamilyName),
        .date = "Image Date : " + MonthFirst(text(PropertyId::AcquisitionDate)) + "  (MM/DD/YYYY)",
        .teeth = TeethLine(image.GetToothNumbers()),
        .comment = comment.empty() ? comment : "Comments : " + comment,
        .settings = SettingsLine(image),
    };
}

}  // namespace odentra
