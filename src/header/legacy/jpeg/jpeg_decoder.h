#pragma once

// The baseline JPEG decoder of the version-5 files. Its truncating arithmetic is part of how those
// pictures look, so a general JPEG library cannot take its place.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/file.h"

namespace odentra {

/// The outcome of a whole decoding.
enum class JpegStatus : int32_t {
    Ok = 0,
    Failed = -1,  ///< No file, a refused start, a bad segment after the frame header, or no row.
    NotJpeg = -108,
    BadSegment = -110,  ///< A segment before the frame header was refused.
    BadFrame = -111,
};

/// The first fault met in a stream. One inside the scan may go with `JpegStatus::Ok`.
enum class JpegError : int32_t {
    None = 0,
    MarkerInScan = -1,
    HuffmanTableNumber = -104,
    UnknownScanComponent = -105,
    NoFrameHeader = -109,
    RowRefused = -113,
    ArithmeticCoding = -114,
    ExtendedSequential = -115,
    Progressive = -117,
    Lossless = -118,
    DifferentialSequential = -119,
    DifferentialProgressive = -120,
    DifferentialLossless = -121,
    EndOfInput = -122,
    IncompleteUnit = -123,
    RestartLength = -125,
    QuantiserTooShort = -126,
    QuantiserPrecision = -127,
    QuantiserNumber = -128,
    QuantiserLength = -129,
    SamplePrecision = -130,
    FrameTooShort = -131,
    FramePartialComponent = -132,
    FrameWithoutComponents = -133,
    FrameLength = -134,
    ScanTooShort = -136,
    ScanComponentCount = -137,
    ScanLength = -138,
    HuffmanCode = -143,
    DcCategory = -144,
    SegmentLength = -150,
    EmptyFrame = -151,
    Sampling = -152,
    UndefinedTable = -153,
    RunPastBlock = -154,
};

/// What the segments up to the frame header say.
struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;
    std::string comment;  ///< The bytes of the last comment segment; they may include zeros.
};

struct JpegResult {
    JpegStatus status = JpegStatus::Ok;
    JpegError error = JpegError::None;
    JpegHeader header;
};

/// Receives a picture. Either function returns false to refuse.
struct JpegSink {
    std::function<bool(const JpegHeader& header)> start;
    /// Rows come from the top, `width * components` bytes each: grey, or blue, green, red.
    std::function<bool(int row, ByteSpan pixels)> row;
};

/// Decodes a grey stream, or a colour stream sampled 2x1, 1x1, 1x1. A scan that breaks off after
/// some rows counts as read: damaged files show what is left of them.
JpegResult DecodeBaselineJpeg(ByteSpan stream, const JpegSink& sink);
JpegResult DecodeJpegFile(const Path& path, const JpegSink& sink);

/// Reads a file up to its frame header and keeps at most `commentCapacity` bytes of its comment.
JpegResult ReadJpegHeaderInfo(const Path& path, size_t commentCapacity);

/// The length of the file's comment; 0 when it has none or its headers cannot be read.
size_t ReadJpegComment(const Path& path);

}  // namespace odentra
