/*
 * Formats the exposure values of an X-ray image as short display texts, with no text where there
 * is nothing to show.
 */
#include "header/metadata/exposure.h"

#include "header/metadata/text_buffer.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

constexpr int kLongestTimeInMs = 1000;

std::string FormatHundredths(uint16_t value) {
    return FormatGeneral(static_cast<float>(value * 0.01));
}

std::optional<std::string> FormatDose(float dose, const char* unit) {
    // Only an exact 0 counts as no dose; a dose too small for two decimals still gives a text.
    if (dose == 0) return std::nullopt;
    return FormatFixed(dose, 2) + unit;
}

}  // namespace

std::optional<std::string> CInfosExp::GetText() const {
    // One value other than 0 is enough for a text; the others are then written as 0.
    if (kV100 == 0 && mA100 == 0 && timeMs == 0) return std::nullopt;
    // 1000 stays "1000ms", while 1250 is written in seconds, as 1.25.
    const std::string time = timeMs <= kLongestTimeInMs ? std::to_string(timeMs) + "ms"
                                                        : FormatGeneral(timeMs * 0.001) + "s";
    return FormatHundredths(kV100) + "KV " + FormatHundredths(mA100) + "mA " + time;
}

bool CInfosExp::GetTextBuffer(std::span<char> buffer) const {
    const std::optional<std::string> text = GetText();
    return text && CopyToTextBuffer(*text, buffer);
}

std::optional<std::string> CInfosExp::GetDoseText() const {
    if (doseUnit == DoseUnit::Area) return FormatDose(doseArea, " mGy.cm2");
    if (doseUnit == DoseUnit::Length) return FormatDose(doseLength, " mGy.mm");
    return std::nullopt;
}

}  // namespace odentra
