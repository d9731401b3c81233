#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "dicom/encoding.h"
#include "dicom/status.h"
#include "dicom/tag.h"
#include "dicom/vr.h"

// The structure of a DICOM file without its values: where each element starts and ends. The
// parser, the queries and the skipping of pixel data all find their way with these functions.

namespace odentra {

class File;

/// What stands before the value of an element, an item or a delimiter.
struct ElementHeader {
    Tag tag;
    Vr vr = Vr::None;
    Encoding encoding;
    uint32_t length = 0;
    uint64_t position = 0;  ///< Of the tag.
    uint64_t valuePosition = 0;

    bool HasUndefinedLength() const { return length == kUndefinedLength; }

    /// Where the value ends if the length is defined.
    uint64_t GetDefinedEnd() const { return valuePosition + length; }
};

/// 12 for a long-form VR in explicit VR, else 8.
constexpr uint64_t GetHeaderSize(Vr vr, Encoding encoding) {
    return !encoding.implicitVr && HasLongLength(vr) ? 12 : 8;
}

/// Where the top level of `file` ends. A few last bytes, too few for a header, are ignored.
uint64_t GetTopLevelEnd(const File& file);

/// Reads the header at `position`; nothing when the file ends inside it. Items and delimiters have
/// the VR DL, and in implicit VR the dictionary gives the VR.
std::optional<ElementHeader> ReadElementHeader(File& file, uint64_t position, Encoding encoding);

/// Completes `header` from its length field, at which the file stands.
bool ReadLengthField(File& file, ElementHeader& header);

/// Writes an item or delimiter header in the given byte order.
bool WriteItemHeader(File& file, Tag tag, uint32_t length, Endian endian);

/// Handles one item, whose contents must not pass `limit`. Gives the item's end, nothing on
/// failure.
using ItemHandler =
    std::function<std::optional<uint64_t>(const ElementHeader& item, uint64_t limit)>;

/// Hands each item in the value of `header` to `handleItem`. Gives the end of the value, delimiter
/// included; nothing when it passes `limit` or holds anything but items and delimiters.
std::optional<uint64_t> ForEachItem(File& file, const ElementHeader& header, uint64_t limit,
                                    const ItemHandler& handleItem);

/// Where the value of `header` ends. A defined length is taken as it stands; an undefined one is
/// walked to its delimiter, which must lie before `limit`. `depth` counts the sequences around it.
std::optional<uint64_t> FindValueEnd(File& file, const ElementHeader& header, uint64_t limit,
                                     int depth = 0);

/// Sees one element, `depth` sequences below the start of the scan. False ends the scan.
using ElementVisitor = std::function<bool(const ElementHeader& header, int depth)>;

/// Shows `visit` every element from `start` on in file order, those inside sequences too, but not
/// those inside a UN value. False when the file is damaged before the scan has ended.
bool ScanElements(File& file, uint64_t start, Encoding encoding, const ElementVisitor& visit);

/// The first element with this tag and VR at the level of `start` or, failing that, the first one
/// inside a sequence. The status is `Ok`, `NotFound` or `ReadError`.
DicomResult<ElementHeader> FindElementHeader(File& file, Tag tag, Vr vr, Encoding encoding,
                                             uint64_t start);

}  // namespace odentra
