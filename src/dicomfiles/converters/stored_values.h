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
/// How the main image's stored values v are read: as v + offset, which takes signed values into
/// the unsigned sense, and then, with `inverted`, as 2^bits - 1 minus that.
struct StoredSense {
    int bits = 0;
    int offset = 0;
    bool inverted = false;
};

/// Nothing unless the module has a centre c and a width w. A window given for the output of a
/// rescale s * v + b is first taken to the stored values, as centre (c - b - 0.5) / s + 0.5 and
/// width (w - 1) / s + 1. The centre then moves by the offset; for inverted values it then moves to
/// 2^bits - c, as a window is symmetric about c - 0.5. Both are truncated last.
std::optional<CInfosLUTGray> ReadWindow(const Attributes& module, StoredSense sense,
                                        bool invertedLut, Rescale rescale = {});
/// A value of the image's depth, such as the padding value, read as its pixels are.
int ReadStoredValue(int64_t value, StoredSense sense);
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
