/*
 * Turns attributes of a data set into header values. LevelCount fixes the range of levels that the
 * window, padding value and mirrored table are computed in, and StoredSense tells the first two
 * how the pixels were shifted and inverted, so that they stay in step with the image. Absent
 * numbers become 0 or an empty optional, depending on whether the caller has to tell the
 * difference.
 */
#include "dicomfiles/converters/stored_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numbers.h"

namespace odentra {

// Clamping keeps the shift defined for any depth: 12 gives 4096, a negative depth gives 1, and
// more than 16 gives 65536.
int LevelCount(int bits) { return 1 << std::clamp(bits, 0, 16); }

// Converting a double beyond the range of float is undefined in C++, so the value is limited
// before the cast.
float ToFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

std::optional<double> ReadLossyRatio(const Attributes& image) {
    if (!image.IsOn(tags::kLossyImageCompression)) return std::nullopt;
    // A lossy image without a ratio gives 0, which stays distinct from the empty result for an
    // image not marked as lossy.
    return image.Number(tags::kLossyImageCompressionRatio).value_or(0);
}

std::string FormatRatio(double ratio) {
    return (ratio < 0 ? "-" : "+") + FormatFixed(std::abs(ratio), 10);
}

CInfosLUTGray ReadLutParameters(const Attributes& module) {
    return CInfosLUTGray{{.brightness = module.Integer(PrivateElement::Brightness).value_or(0),
                          .contrast = module.Integer(PrivateElement::Contrast).value_or(0),
                          .gamma = module.Integer(PrivateElement::Gamma).value_or(0),
                          .inverted = module.IsOn(PrivateElement::Inverted)}};
}

std::optional<CInfosLUTGray> ReadWindow(const Attributes& module, StoredSense sense,
                                        bool invertedLut, Rescale rescale) {
    const auto given = module.Number(tags::kWindowCenter);
    const auto givenWidth = module.Number(tags::kWindowWidth);
    if (!given || !givenWidth) return std::nullopt;
    // With slope 2 and intercept 0, centre 100.5 and width 201 become 50.5 and 101. The halves and
    // the 1 follow DICOM's linear window, which spans width - 1 steps about centre - 0.5.
    double centre = (*given - rescale.intercept - 0.5) / rescale.slope + 0.5;
    const double width = (*givenWidth - 1) / rescale.slope + 1;
    centre += sense.offset;
    // Must follow the offset, since the mirror works on unsigned levels. At 12 bits with offset
    // 2048, centre 40 moves to 2088 and then to 2008.
    if (sense.inverted) centre = LevelCount(sense.bits) - centre;
    return CInfosLUTGray(Saturate<int>(centre), Saturate<int>(width), LevelCount(sense.bits),
                         invertedLut);
}

int ReadStoredValue(int64_t value, StoredSense sense) {
    const int64_t top = LevelCount(sense.bits) - 1;
    // Two's complement of any width, as the pixels are read: the low bits, their sign flipped.
    if (sense.offset != 0) value = (value ^ sense.offset) & top;
    return Saturate<int>(sense.inverted ? top - value : value);
}

std::vector<uint16_t> MirrorTable(std::span<const uint16_t> table, int bits) {
    const int top = LevelCount(bits) - 1;
    std::vector<uint16_t> mirrored(table.size());
    for (size_t x = 0; x < table.size(); ++x) {
        // Both the order and the levels are reversed: at 2 bits, {0, 1, 1, 3} becomes {0, 2, 2,
        // 3}. An entry above the top level would go negative and is held at 0.
        mirrored[x] = Saturate<uint16_t>(top - table[table.size() - 1 - x]);
    }
    return mirrored;
}

CInfosLUTGray MakeTableLut(std::span<const uint16_t> table, bool inverted) {
    CInfosLUTGray lut;
    lut.SetTable(table);
    if (inverted) lut.Invert();
    return lut;
}

SColorAdjustment ReadColorAdjustment(const Attributes& module) {
    const auto value = [&module](PrivateElement key) { return module.Integer(key).value_or(0); };
    return {{value(PrivateElement::ColourValue1), value(PrivateElement::ColourValue2),
             value(PrivateElement::ColourValue3), value(PrivateElement::ColourValue4),
             value(PrivateElement::ColourValue5)},
            {module.IsOn(PrivateElement::ColourFlag1), module.IsOn(PrivateElement::ColourFlag2)}};
}

void ReadSensorState(const Attributes& module, std::optional<SensorPair> substitute,
                     CInfosNsq& sensor) {
    if (const auto mode = module.Integer(PrivateElement::SensorMode)) sensor.SetSensorMode(*mode);
    // Starts from the sensor's present pair, so that a value the file lacks is written back
    // unchanged.
    SensorPair pair = sensor.GetSensorPair();
    // The substitute replaces a value only when the file has one; it never fills a gap.
    if (module.Take(PrivateElement::SensorFirstValue, pair.first) && substitute) {
        pair.first = substitute->first;
    }
    if (module.Take(PrivateElement::SensorSecondValue, pair.second) && substitute) {
        pair.second = substitute->second;
    }
    sensor.SetSensorPair(pair.first, pair.second);
}

}  // namespace odentra
