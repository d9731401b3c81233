/*
 * Reads and writes the headers of elements and items, and walks through nested sequences without
 * loading values, to find where a value ends or where an element stands. `ReadElementHeader` seeks
 * to the position it is given, so callers pass positions along and a visitor may move the file.
 * `ForEachItem` goes through the items of one value, and `Walker` builds on both: an element leads
 * to its items and each item to its elements.
 */
#include "dicom/element_header.h"

#include <array>

#include "dicom/dictionary.h"
#include "platform/bytes.h"
#include "platform/file.h"

namespace odentra {
namespace {

template <size_t kSize>
std::optional<std::array<uint8_t, kSize>> ReadRaw(File& file) {
    std::array<uint8_t, kSize> raw{};
    if (!file.ReadExactly(raw)) return std::nullopt;
    return raw;
}

template <StoredNumber T>
std::optional<T> ReadNumber(File& file, Endian endian) {
    const auto raw = ReadRaw<sizeof(T)>(file);
    if (!raw) return std::nullopt;
    return ByteReader{*raw, endian}.Read<T>();
}

bool ReadTag(File& file, ElementHeader& header) {
    const auto raw = ReadRaw<sizeof(Tag)>(file);
    if (!raw) return false;
    // The group is first read as little endian, since group 0002 is so in every file. If it
    // matches, the whole header changes to explicit VR little endian, and the same bytes are then
    // read in the order decided.
    if (ByteReader{*raw}.Read<uint16_t>() == kFileMetaGroup) header.encoding = Encoding{};
    ByteReader in{*raw, header.encoding.GetEndian()};
    // The braces fix the order of the two reads: group first, then element.
    header.tag = {in.Read<uint16_t>(), in.Read<uint16_t>()};
    return true;
}

bool IsItemOrDelimiter(Tag tag) {
    return tag == tags::kItem || tag == tags::kItemDelimitationItem ||
           tag == tags::kSequenceDelimitationItem;
}

// Items and delimiters carry no VR in any transfer syntax, so reading one would take two bytes of
// their length.
bool ReadVr(File& file, ElementHeader& header) {
    if (header.encoding.implicitVr || IsItemOrDelimiter(header.tag)) {
        header.vr = GetDictionaryVR(header.tag);
        return true;
    }
    // The two letters are taken as one number in reading order: "SQ" gives 0x5351.
    const auto code = ReadNumber<uint16_t>(file, Endian::Big);
    if (code) header.vr = static_cast<Vr>(*code);
    return code.has_value();
}

// Other values of undefined length hold fragments of pixel data.
bool HoldsDataSets(Vr vr) { return vr == Vr::SQ || vr == Vr::UN; }

// Walks through elements and items without reading their values.
class Walker {
public:
    // Without a visitor only what has an undefined length is entered.
    explicit Walker(File& file, const ElementVisitor* visit = nullptr)
        : file_{file}, visit_{visit} {}

    bool WalkTopLevel(uint64_t position, Encoding encoding) {
        const uint64_t end = GetTopLevelEnd(file_);
        while (position < end) {
            const auto header = ReadElementHeader(file_, position, encoding);
            if (!header) return false;
            // A walk may start inside an item and then meets what follows it.
            const auto next = IsItemOrDelimiter(header->tag)
                                  ? header->valuePosition
                                  : WalkElement(*header, file_.Length(), 0);
            // Without a next position the walk was either ended by the visitor, which counts as
            // success, or met a broken structure.
            if (!next) return stopped_;
            position = *next;
        }
        return true;
    }

    // Gives the position after the element. With a visitor every sequence is entered; without one,
    // a value of defined length is jumped over.
    std::optional<uint64_t> WalkElement(const ElementHeader& header, uint64_t limit, int depth) {
        if (visit_ && !(*visit_)(header, depth)) {
            stopped_ = true;
            return std::nullopt;
        }
        // The end is found by a walker without a visitor, so what lies inside a UN value is not
        // shown to this one.
        if (visit_ && header.vr != Vr::SQ) return FindValueEnd(file_, header, limit, depth);

        const bool delimited = header.HasUndefinedLength() && HasLongLength(header.vr);
        if (!visit_ && !delimited) return header.GetDefinedEnd();
        // Bounds the recursion, so that a deeply nested file cannot exhaust the stack. Fragments
        // do not nest and are exempt.
        if (HoldsDataSets(header.vr) && depth >= kMaxSequenceDepth) return std::nullopt;
        return ForEachItem(file_, header, limit, [&](const ElementHeader& item, uint64_t end) {
            return WalkItem(item, end, depth + 1);
        });
    }

private:
    std::optional<uint64_t> WalkItem(const ElementHeader& item, uint64_t limit, int depth) {
        // For an item of defined length `limit` is its own end.
        if (!visit_ && !item.HasUndefinedLength()) return limit;
        uint64_t position = item.valuePosition;
        while (position < limit) {
            const auto header = ReadElementHeader(file_, position, item.encoding);
            // An item directly among the elements of another means that the nesting is broken.
            if (!header || header->tag == tags::kItem) return std::nullopt;
            if (header->tag == tags::kItemDelimitationItem) return header->valuePosition;
            if (header->tag == tags::kSequenceDelimitationItem) return limit;
            const auto next = WalkElement(*header, limit, depth);
            if (!next) return std::nullopt;
            position = *next;
        }
        return position;
    }

    File& file_;
    const ElementVisitor* visit_;
    bool stopped_ = false;
};

}  // namespace

uint64_t GetTopLevelEnd(const File& file) {
    constexpr uint64_t kIgnoredTail = 6;
    // A file of 1000 bytes gives 994. The comparison keeps the unsigned difference from wrapping
    // round in a very short file.
    return file.Length() > kIgnoredTail ? file.Length() - kIgnoredTail : 0;
}

std::optional<ElementHeader> ReadElementHeader(File& file, uint64_t position, Encoding encoding) {
    ElementHeader header{.encoding = encoding, .position = position, .valuePosition = position};
    if (!file.Seek(position) || !ReadTag(file, header) || !ReadVr(file, header)) {
        return std::nullopt;
    }
    if (ReadLengthField(file, header)) return header;
    if (header.vr != Vr::None) return std::nullopt;
    // The zeros that fill up a file need not amount to a whole header.
    header.valuePosition = file.Length();
    // The value position at the end of the file lets a top-level walk stop there, and the empty VR
    // lets the parser see the filling.
    return header;
}

// There are three layouts. Explicit VRs with a short length have two bytes, which makes a header
// of 8; those with a long one have two reserved bytes and four of length, 12 in all; implicit VR
// and items have four bytes right after the tag, again 8.
bool ReadLengthField(File& file, ElementHeader& header) {
    constexpr size_t kReservedSize = 2;
    const Endian endian = header.encoding.GetEndian();
    const bool hasVr = !header.encoding.implicitVr && !IsItemOrDelimiter(header.tag);
    std::optional<uint32_t> length;
    if (hasVr && !HasLongLength(header.vr)) {
        length = ReadNumber<uint16_t>(file, endian);
    } else if (!hasVr || ReadRaw<kReservedSize>(file)) {
        length = ReadNumber<uint32_t>(file, endian);
    }
    if (!length) return false;
    header.length = *length;
    header.valuePosition = file.Position();
    return true;
}

bool WriteItemHeader(File& file, Tag tag, uint32_t length, Endian endian) {
    ByteWriter out{endian};
    return file.Write(out.Write(tag.group).Write(tag.element).Write(length).Written());
}

// Gives the position after the whole value, or nothing when an item is malformed, reaches beyond
// the limit or is refused by the handler.
std::optional<uint64_t> ForEachItem(File& file, const ElementHeader& header, uint64_t limit,
                                    const ItemHandler& handleItem) {
    const bool defined = !header.HasUndefinedLength();
    if (defined && header.GetDefinedEnd() > limit) return std::nullopt;
    // From here on no item may reach past the value: one at 200 with length 24 ends at 224,
    // whatever the caller allowed.
    if (defined) limit = header.GetDefinedEnd();
    // Whatever the transfer syntax, a UN value is in implicit VR little endian (PS3.5 6.2.2).
    const Encoding encoding = header.vr == Vr::UN ? Encoding{.implicitVr = true} : header.encoding;

    uint64_t position = header.valuePosition;
    while (!defined || position < limit) {
        const auto item = ReadElementHeader(file, position, encoding);
        if (!item || item->valuePosition > limit) return std::nullopt;
        position = item->valuePosition;
        if (item->tag == tags::kSequenceDelimitationItem) {
            // Only a value of undefined length ends here; in one of defined length the delimiter
            // is passed over and the length decides.
            if (!defined) return position;
        } else if (item->tag == tags::kItem) {
            const bool undefined = item->HasUndefinedLength();
            // An undefined length is accepted only where the item holds elements, since its end is
            // found by parsing them. A fragment has to state its length.
            if (undefined ? !HoldsDataSets(header.vr) : item->GetDefinedEnd() > limit) {
                return std::nullopt;
            }
            const auto end = handleItem(*item, undefined ? limit : item->GetDefinedEnd());
            if (!end) return std::nullopt;
            // The stated length wins over the handler's result; that result counts only where the
            // item has no length.
            position = undefined ? *end : item->GetDefinedEnd();
        } else if (item->tag != tags::kItemDelimitationItem || !HoldsDataSets(header.vr)) {
            return std::nullopt;
        }
    }
    return limit;
}

std::optional<uint64_t> FindValueEnd(File& file, const ElementHeader& header, uint64_t limit,
                                     int depth) {
    return Walker{file}.WalkElement(header, limit, depth);
}

bool ScanElements(File& file, uint64_t start, Encoding encoding, const ElementVisitor& visit) {
    return Walker{file, &visit}.WalkTopLevel(start, encoding);
}

DicomResult<ElementHeader> FindElementHeader(File& file, Tag tag, Vr vr, Encoding encoding,
                                             uint64_t start) {
    std::optional<ElementHeader> found;
    const bool sound =
        ScanElements(file, start, encoding, [&](const ElementHeader& header, int depth) {
            if (header.tag != tag || header.vr != vr) return true;
            // A match at the top level replaces a nested one and ends the scan. A nested match is
            // kept only as long as nothing better turns up, and the first of several stays.
            if (depth == 0 || !found) found = header;
            return depth != 0;
        });
    // A match counts even when the scan broke off after it; `sound` only tells an absent element
    // from an unreadable file.
    if (found) return {DicomStatus::Ok, *found};
    return {sound ? DicomStatus::NotFound : DicomStatus::ReadError};
}

}  // namespace odentra
