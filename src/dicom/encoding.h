#pragma once

#include <cstdint>
#include <string_view>

#include "platform/bytes.h"

// How a DICOM file is laid out, and how much of it is read.

namespace odentra {

/// How elements stand in a file. The default, explicit VR little endian, always holds in group
/// 0002.
struct Encoding {
    bool implicitVr = false;
    bool littleEndian = true;

    Endian GetEndian() const { return littleEndian ? Endian::Little : Endian::Big; }

    friend constexpr bool operator==(const Encoding&, const Encoding&) = default;
};

/// The transfer syntaxes that are accepted. The compressed ones use the default encoding.
inline constexpr std::string_view kImplicitVrLittleEndian = "1.2.840.10008.1.2";
inline constexpr std::string_view kExplicitVrLittleEndian = "1.2.840.10008.1.2.1";
inline constexpr std::string_view kExplicitVrBigEndian = "1.2.840.10008.1.2.2";
inline constexpr std::string_view kJpegBaseline = "1.2.840.10008.1.2.4.50";
inline constexpr std::string_view kJpegExtended = "1.2.840.10008.1.2.4.51";
inline constexpr std::string_view kJpegLossless = "1.2.840.10008.1.2.4.57";
inline constexpr std::string_view kJpegLosslessFirstOrder = "1.2.840.10008.1.2.4.70";
inline constexpr std::string_view kJpeg2000Lossless = "1.2.840.10008.1.2.4.90";
inline constexpr std::string_view kJpeg2000 = "1.2.840.10008.1.2.4.91";

/// Which values of (7FE0,0010) the parser steps over. A skipped one becomes an empty element.
enum class LoadMode : int32_t {
    MainImage = 1,  ///< Skips OB pixels inside items (the icon).
    Preview = 2,    ///< Skips the pixels of the top level.
    Everything = 3,
    HeaderOnly = 4,  ///< Skips OB pixels at every level; OW pixels are still read.
};

/// A file begins with a preamble and "DICM"; its elements follow.
inline constexpr uint64_t kPreambleSize = 128;
inline constexpr std::string_view kDicomMark = "DICM";
inline constexpr uint64_t kFirstElementOffset = kPreambleSize + kDicomMark.size();

/// The length field of a value that ends at a delimiter.
inline constexpr uint32_t kUndefinedLength = 0xFFFFFFFF;

/// The tag and length of an item or a delimiter.
inline constexpr uint64_t kItemHeaderSize = 8;

/// Sequences nested deeper than this are a read error, which bounds the stack.
inline constexpr int kMaxSequenceDepth = 64;

}  // namespace odentra
