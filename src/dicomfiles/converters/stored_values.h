#pragma once

// Header values that several modalities or both converters read in the same way.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dicomfiles/converters/image_attributes.h"
#include "header/headers.h"

namespace odentra {

/// 2 to the power of the depth, which is taken as 16 bits at most.
int LevelCount(int bits);

/// Limits to the range of a float.
float ToFloat(double value);

/// Nothing unless the general image module says that the pixels went through lossy coding.
std::optional<double> ReadLossyRatio(const Attributes& image);
/// With its sign and ten decimals, as "+10.0000000000".
std::string FormatRatio(double ratio);

/// The private brightness, contrast, gamma and inversion; 0 for each that is absent.
CInfosLUTGray ReadLutParameters(const Attributes& module);
/// Nothing unless the module has a centre and a width. For values read as 2^bits - 1 - v, the
/// centre c moves to 2^bits - c, as a window is symmetric about c - 0.5; the width stays.
std::optional<CInfosLUTGray> ReadWindow(const Attributes& module, int bits, bool inverted,
                                        bool invertedValues = false);
/// The table T of a VOI LUT for values read as x = top - v: T'(x) = top - T(top - x), with
/// top = 2^bits - 1 at the top of both the levels and the entries.
std::vector<uint16_t> MirrorTable(std::span<const uint16_t> table, int bits);
/// The default curve when the table is empty.
CInfosLUTGray MakeTableLut(std::span<const uint16_t> table, bool inverted);

SColorAdjustment ReadColorAdjustment(const Attributes& module);

/// Reads mode and pair. With a `substitute`, its values stand in for those that the file has.
void ReadSensorState(const Attributes& module, std::optional<SensorPair> substitute,
                     CInfosNsq& sensor);

}  // namespace odentra
