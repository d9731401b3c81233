#pragma once

// Reading and writing native image files: DICOM Part 10 files with private elements in group 0009.
// Other programs of the family call these functions by their plain names. None of them throws.
// A path is used whole, however long: cut short, it could name another file.
//
// Pixels are rows top-down without padding, colour interleaved as red, green and blue, one byte a
// sample at 8 bits and two above. A pixel buffer must be aligned for its samples.

#include <cstdint>
#include <span>
#include <string>

#include "platform/export.h"
#include "platform/file.h"
#include "records/image_type.h"

namespace odentra {

class CAnatTeethList;
class CHeader;
class CHeaderBase;
struct SBasicPreviewInfo;

enum class NativeStatus : int32_t {
    Ok = 0,
    CannotOpen = 1,
    /// Also a data set that cannot be parsed, a failed query, and pixels that are too few.
    ReadError = 2,
    WriteError = 3,
    NoPixelData = 5,
    /// No "DICM" mark, or a sample count that does not go with the photometric interpretation.
    BadFormat = 7,
    WrongSopClass = 15,
    /// The transfer syntax, the image object or one of its elements is missing or unusable.
    BadContent = 16,
    /// The header lacks a value that the file must have, or holds one that does not fit.
    BadHeader = 17,
    /// The transfer syntax, photometric interpretation or bit layout.
    Unsupported = 18,
    BadTemplate = 19,
    CannotOpenTemplate = 20,
    /// A preview header, or a template without the "DICM" mark.
    NotWritable = 21,
};

extern "C" {

/// The type that the file's content gives; `Generic` on failure.
ODENTRA_EXPORT NativeStatus nReadImageType(const Path& path, ImageType& type);

/// Appends the file's teeth to the list.
ODENTRA_EXPORT NativeStatus nReadToothNumbers(const Path& path, CAnatTeethList& teeth);

ODENTRA_EXPORT NativeStatus nReadImageSOPUID(const Path& path, std::string& uid);

/// Fills in the path, size, depth and sample count. The caller sets the type and the state first;
/// the state `Preview` asks for the icon, and becomes `Full` when the file has none.
ODENTRA_EXPORT NativeStatus nReadQZImageInformation(const Path& path, CHeaderBase& information);

/// Fills a header of the image type's own class, which already holds what
/// `nReadQZImageInformation` gave, and the pixels unless their buffer is empty.
ODENTRA_EXPORT NativeStatus nReadImage(const Path& path, CHeader& header,
                                       std::span<uint8_t> pixels);

/// Writes to the header's path, on top of the elements of the template file that the patient's
/// second path names, if any. A failure leaves an existing file as it was. The header receives the
/// compression mode and the pixel sum that were written, and the pixels of an image that is marked
/// as modified receive the mark. The icon header may be null.
ODENTRA_EXPORT NativeStatus nWriteImage(CHeader& header, std::span<uint8_t> pixels,
                                        CHeader* iconHeader, std::span<const uint8_t> iconPixels);

/// What a thumbnail shows. The caller sets the record's type first. After `ReadError` the record
/// holds all that could be read.
ODENTRA_EXPORT NativeStatus nReadBasicPreviewInformation(const Path& path,
                                                         SBasicPreviewInfo& preview);

}  // extern "C"

}  // namespace odentra
