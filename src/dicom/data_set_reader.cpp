// The parser: from the bytes of a file to a data set.

#include <algorithm>
#include <new>

#include "dicom/data_set.h"
#include "dicom/dicom_file.h"
#include "dicom/element_header.h"
#include "dicom/elements/numbers.h"
#include "dicom/elements/text_list.h"

namespace odentra {
namespace {

// Each case that gives true has tested for OB or OW, and `ParseElement` relies on that when it
// casts the element to `BinaryElement` without a check.
bool SkipsValue(const ElementHeader& header, const ParseScope& scope) {
    if (header.tag != tags::kPixelData) return false;
    const bool insideItem = scope.depth > 0;
    switch (scope.mode) {
        case LoadMode::MainImage: return header.vr == Vr::OB && insideItem;
        case LoadMode::Preview: return (header.vr == Vr::OB || header.vr == Vr::OW) && !insideItem;
        case LoadMode::HeaderOnly: return header.vr == Vr::OB;
        default: return false;
    }
}

// Writers of old left the pad byte of an odd value out of its length.
std::optional<uint64_t> ReadWithPad(CElementDICOM& element, File& file, const ElementHeader& header,
                                    const ParseScope& scope) {
    // A value of length 5 that ends at 105 gives 106, where the next header starts. The mark for
    // an undefined length is itself an odd number, so it must not get this far.
    const auto end = element.ReadAt(file, header, scope);
    if (!end || header.HasUndefinedLength()) return end;
    return *end + header.length % 2;
}

// Whatever looks like a delimiter or belongs to their group is read past.
bool IsKept(Tag tag) {
    return tag.group != kItemGroup && tag.element != tags::kItemDelimitationItem.element;
}

// Zeros where the VR should stand: the rest is filling. In explicit VR the length of an empty item
// stands in that place too.
bool StartsFilling(const ElementHeader& header) {
    return header.vr == Vr::None ||
           (header.tag == tags::kItem && header.length == 0 && !header.encoding.implicitVr);
}

// Group lengths are zeroed because `Write` computes that of group 0002 anew and leaves the others
// out. A UN element gives way to one of its real VR where the conversion succeeds; it needs the
// character set because its texts are decoded only then.
std::unique_ptr<CElementDICOM> Refine(std::unique_ptr<CElementDICOM> element,
                                      const CharacterSet& characterSet) {
    if (auto* length = dynamic_cast<CElementULMultiple*>(element.get())) {
        if (length->GetTag().element == kGroupLengthElement) length->SetValue(0);
    } else if (const auto* unknown = dynamic_cast<const CElementUN*>(element.get())) {
        if (auto known = unknown->ConvertToKnownVR(characterSet)) return known;
    }
    return element;
}

// The texts after (0008,0005) are read in the set that it names.
void TakeDeclaration(const CElementDICOM& declaration, ParseScope& scope) {
    // Where the declaration gives no set, the one in force stays.
    if (auto declared = GetDeclaredSet(declaration)) scope.characterSet = std::move(*declared);
}

// `kSingleElement` is -1 and becomes a length of 1: from 1000 the end is 1001, which the first
// element passes, so the loop stops after it.
uint64_t GetParseEnd(const File& file, uint64_t start, int64_t byteLength) {
    if (byteLength == CInfosDicomList::kToTheEnd) return GetTopLevelEnd(file);
    return start + static_cast<uint64_t>(std::max<int64_t>(byteLength, 1));
}

}  // namespace

DicomStatus CInfosDicomList::Read(CDicomTypeFile& file, bool withPreamble, uint64_t startOffset,
                                  int64_t byteLength, LoadMode mode, bool insideItem) {
    if (withPreamble && startOffset == 0) {
        if (const DicomStatus status = file.CheckDicomMark(); status != DicomStatus::Ok) {
            return status;
        }
    }
    // Needed for a part read from the middle of a file too, since the parse takes its encoding
    // from here.
    if (const DicomStatus status = file.ReadTransferSyntax(); status != DicomStatus::Ok) {
        return status;
    }

    const uint64_t start = startOffset != 0 ? startOffset : kFirstElementOffset;
    // A depth of 1 makes `SkipsValue` treat the elements as nested, although the parse starts
    // here.
    const ParseScope scope{file.GetEncoding(), file.Length(), insideItem ? 1 : 0, mode};
    try {
        if (ParseElements(file, start, GetParseEnd(file, start, byteLength), scope)) {
            return DicomStatus::Ok;
        }
    } catch (const std::bad_alloc&) {
        // When memory runs out, the elements read so far are given up; after other failures they
        // stay.
        nodes_.clear();
    }
    return DicomStatus::ReadError;
}

std::optional<uint64_t> CInfosDicomList::ParseElements(File& file, uint64_t start, uint64_t end,
                                                       const ParseScope& scope) {
    sourcePath_ = file.GetPath();
    encoding_ = scope.encoding;
    delimiterBytes_ = 0;

    // A copy, so that a character set declared at this level ends with it and does not reach the
    // caller's scope.
    ParseScope here = scope;
    uint64_t position = start;
    // `delimiterBytes_` also serves as the sign that a delimiter was met and the level is over.
    while (position < end && delimiterBytes_ == 0) {
        const auto header = ReadElementHeader(file, position, encoding_);
        if (!header) return std::nullopt;
        if (StartsFilling(*header)) break;

        if (header->tag == tags::kItemDelimitationItem) {
            position = header->valuePosition;
            delimiterBytes_ = kItemHeaderSize;
        } else if (header->tag == tags::kSequenceDelimitationItem) {
            // The end of the sequence ends its item as well, so the position moves at least to
            // `end` and nothing up to there is parsed at this level.
            position = std::max(end, header->valuePosition);
            delimiterBytes_ = kItemHeaderSize;
        } else if (const auto next = ParseElement(file, *header, here)) {
            position = *next;
        } else {
            return std::nullopt;
        }
    }
    // With a start of 1000 and an item delimiter at 1040, the position is 1048 and the total
    // length 48 - 8 = 40.
    totalLength_ = position - start - delimiterBytes_;
    return position;
}

std::optional<uint64_t> CInfosDicomList::ParseElement(File& file, const ElementHeader& header,
                                                      ParseScope& scope) {
    // The header's encoding may differ from the set's, as group 0002 is in explicit VR little
    // endian whatever follows it.
    auto element = MakeElement(header.vr, AttributeType::Type3, header.tag, header.encoding);
    if (!element) return std::nullopt;
    const auto end = SkipsValue(header, scope)
                         ? static_cast<BinaryElement&>(*element).SkipAt(file, header, scope)
                         : ReadWithPad(*element, file, header, scope);
    // The test comes after the reading, because the end of a dropped element is needed to go on.
    if (end && IsKept(header.tag)) {
        nodes_.push_back({Refine(std::move(element), scope.characterSet)});
        // Looks at the node rather than at what was read, so a declaration stored as UN has
        // already been converted.
        if (header.tag == tags::kSpecificCharacterSet)
            TakeDeclaration(*nodes_.back().element, scope);
    }
    return end;
}

}  // namespace odentra
