#pragma once

// The metadata records of version-5 files, brought up to date from any stored form.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "header/legacy/legacy_names.h"
#include "platform/bytes.h"
#include "records/image_record.h"

namespace odentra {

inline constexpr size_t kLegacyRecordSize = 356;
inline constexpr size_t kLegacyTextRecordSize = 45;
inline constexpr size_t kLegacyColorRecordSize = 290;
inline constexpr size_t kLegacyColorBlockSize = 56;

/// What grey and colour records have in common. Texts are code page 1252.
struct LegacyDescription {
    std::string date;  ///< YYYYMMDD; empty in an undated record.
    std::string comment;
    std::array<std::string, 4> teeth;  ///< Up to two characters each, in the display notation.
    uint16_t mirrored = 0;
};

/// The record of a grey image. A default one is the record of all zeros.
struct SLegacyImageRecord : LegacyDescription {
    uint8_t panoramicProgram = 0;
    std::vector<SPanoPair> panoramicPairs;
    bool hasExposure = true;
    int16_t kilovoltsX100 = 0;
    uint16_t milliampsX100 = 0;
    uint16_t milliseconds = 0;
    int8_t brightness = 0;
    int8_t contrast = 0;
    int8_t gamma = 0;
    bool negative = false;
    int colourLut = 0;
    int sensorMode = 0;
    std::array<uint16_t, 2> sensorValues{};
    uint8_t filterKind = 0;
    uint16_t filterParameter = 0;
    float pixelWidth = 0;  ///< Millimetres.
    float pixelHeight = 0;
    uint32_t checksum = 0;  ///< Sum of the stored pixel bytes; 0 for none.
};

/// The record of a colour image.
struct SLegacyColorRecord : LegacyDescription {};

/// Reads a grey record of any version, or its text form; nothing when `stored` is neither. Records
/// from before pixel sizes were stored get theirs from the kind and size of their image.
std::optional<SLegacyImageRecord> UpgradeLegacyHeader(ByteSpan stored, LegacyKind kind, int width,
                                                      int height);

enum class LegacyColorForm {
    ByVersion,  ///< A TIFF description: a record when it starts with a version, else a block.
    Block,      ///< A JPEG comment, or the private block of an RGB565 file.
};

/// Reads a colour record. Bytes that `stored` lacks count as zeros.
SLegacyColorRecord BuildLegacyColorRecord(ByteSpan stored, LegacyColorForm form);

}  // namespace odentra
