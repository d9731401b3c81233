#pragma once

// Composes DICOM files byte by byte, sound or damaged, without the code under test.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "dicom/encoding.h"
#include "dicom/tag.h"

namespace odentra::test {

/// Each function gives the bytes of one piece in the encoding; join the pieces with `+`.
struct DicomBytes {
    Encoding encoding;

    std::string Words(std::initializer_list<uint16_t> words) const;
    std::string Long(uint32_t number) const;

    /// The value as it stands, under its own length or the one given.
    std::string Element(Tag tag, std::string_view vr, std::string_view value,
                        std::optional<uint32_t> length = std::nullopt) const;

    /// An element whose text is padded to an even length.
    std::string Text(Tag tag, std::string_view vr, std::string text) const;
    std::string Us(Tag tag, uint16_t value) const { return Element(tag, "US", Words({value})); }

    /// An element of undefined length with its delimiter.
    std::string Delimited(Tag tag, std::string_view vr, std::string_view items) const;

    std::string Item(std::string_view contents) const;
    std::string DelimitedItem(std::string_view contents) const;
    std::string ItemHeader(Tag tag, uint32_t length) const;

    /// Preamble, "DICM", a file meta group that names only the transfer syntax, and `dataSet`.
    std::string WholeFile(std::string_view dataSet) const;
};

inline constexpr DicomBytes kExplicitBytes{};
inline constexpr DicomBytes kImplicitBytes{{.implicitVr = true}};
inline constexpr DicomBytes kBigEndianBytes{{.littleEndian = false}};

/// The 128 zeros and "DICM".
std::string DicomPreamble();

}  // namespace odentra::test
