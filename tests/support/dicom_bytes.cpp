/*
 * Builds DICOM pieces as byte strings. Numbers go through a writer with the byte order of the
 * encoding, elements and items are put together from those numbers, and a whole file is a
 * preamble, a meta group and the joined pieces.
 */
#include "support/dicom_bytes.h"

#include "platform/bytes.h"

namespace odentra::test {

std::string DicomBytes::Words(std::initializer_list<uint16_t> words) const {
    ByteWriter out{encoding.GetEndian()};
    for (const uint16_t word : words) out.Write(word);
    return std::string{AsText(out.Written())};
}

std::string DicomBytes::Long(uint32_t number) const {
    return std::string{AsText(ByteWriter{encoding.GetEndian()}.Write(number).Written())};
}

std::string DicomBytes::Element(Tag tag, std::string_view vr, std::string_view value,
                                std::optional<uint32_t> length) const {
    constexpr std::string_view kLongForms = "OB OD OF OL OV OW SQ SV UC UN UR UT UV";
    // A given length replaces the real one in the header only; the value is still written whole.
    // This makes both undefined and false lengths possible.
    const uint32_t size = length.value_or(value.size());
    std::string bytes = Words({tag.group, tag.element});
    if (encoding.implicitVr) {
        bytes += Long(size);
    } else if (kLongForms.find(vr) != std::string_view::npos) {
        // These types have two reserved bytes and a 32-bit length. The others have a 16-bit
        // length, so their values must stay below 65536 bytes.
        bytes.append(vr).append(Words({0}) + Long(size));
    } else {
        bytes.append(vr).append(Words({static_cast<uint16_t>(size)}));
    }
    return bytes.append(value);
}

std::string DicomBytes::Text(Tag tag, std::string_view vr, std::string text) const {
    // Identifiers are padded with a zero byte, other text with a space.
    if (text.size() % 2 != 0) text += vr == "UI" ? '\0' : ' ';
    return Element(tag, vr, text);
}

std::string DicomBytes::Delimited(Tag tag, std::string_view vr, std::string_view items) const {
    // The contents of an UN element of undefined length are implicit little endian whatever
    // surrounds them, and so is its delimiter.
    const DicomBytes& inside = vr == "UN" ? kImplicitBytes : *this;
    return Element(tag, vr, items, 0xFFFFFFFF) + inside.ItemHeader({0xFFFE, 0xE0DD}, 0);
}

std::string DicomBytes::Item(std::string_view contents) const {
    return ItemHeader({0xFFFE, 0xE000}, contents.size()).append(contents);
}

std::string DicomBytes::DelimitedItem(std::string_view contents) const {
    return ItemHeader({0xFFFE, 0xE000}, 0xFFFFFFFF).append(contents) +
           ItemHeader({0xFFFE, 0xE00D}, 0);
}

// Item tags carry no type, even in explicit encodings.
std::string DicomBytes::ItemHeader(Tag tag, uint32_t length) const {
    return Words({tag.group, tag.element}) + Long(length);
}

std::string DicomBytes::WholeFile(std::string_view dataSet) const {
    std::string syntax = "1.2.840.10008.1.2";
    if (!encoding.implicitVr) syntax += encoding.littleEndian ? ".1" : ".2";
    // The meta group is explicit little endian in every file; just the data set follows the
    // encoding that the syntax names.
    return (DicomPreamble() + kExplicitBytes.Text({0x0002, 0x0010}, "UI", syntax)).append(dataSet);
}

std::string DicomPreamble() { return std::string(128, '\0') + "DICM"; }

}  // namespace odentra::test
