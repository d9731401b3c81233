/*
 * Formats a measured length and estimates label boxes around a centre from the character count
 * alone, without measuring the text on a device.
 */
#include "annotations/measure_label.h"

#include "platform/numbers.h"

namespace odentra {
namespace {

constexpr int kLengthCharacterPadding = 2;

Rect LabelBox(Point centre, std::string_view text, int halfCharacter, int halfHeight) {
    // Four characters with a halfCharacter of 5 reach 20 to either side of the centre.
    const int halfWidth = static_cast<int>(text.size()) * halfCharacter;
    return Rect::Spanning(centre, centre).Inflated(halfWidth, halfHeight);
}

}  // namespace

std::string LengthText(double millimetres) { return FormatFixed(millimetres, 1); }

Rect LengthLabelBox(Point centre, std::string_view text, const LabelMetrics& metrics) {
    return LabelBox(centre, text, metrics.labelMetric3 + kLengthCharacterPadding,
                    metrics.labelMetric1);
}

Rect AngleLabelBox(Point centre, std::string_view text, const LabelMetrics& metrics) {
    return LabelBox(centre, text, metrics.labelMetric2, metrics.labelMetric1);
}

}  // namespace odentra
