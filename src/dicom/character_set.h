#pragma once

// The character sets in which DICOM files store their texts. The program holds every text in its
// code page, so a text is decoded into it as it is read.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "dicom/vr.h"

namespace odentra {

struct CodeElement;
class TextDecoders;

/// The set that the values of a data set's (0008,0005) Specific Character Set name, in which its
/// SH, LO, ST, LT and PN values are stored. Most sets are read through ISO 2022 designations, which
/// escape sequences in a value may change; UTF-8, GB18030 and GBK each by a decoder of their own.
/// A character that the code page lacks, and a byte that the set does not define, become one "?".
///
/// A set opens each decoder that it needs once, at its first use, and its copies share them: the
/// copies that one data set's reading makes of it read all its values with the same decoders.
class CharacterSet {
public:
    /// The code page itself, whose texts stand as they are stored. So do those of a data set that
    /// names no set, ISO_IR 6 or ISO_IR 100 alone, or a first term that is unknown here.
    CharacterSet() = default;

    /// The set that these values of (0008,0005) name. An empty first value followed by others is
    /// ISO 2022 IR 6.
    explicit CharacterSet(std::span<const std::string_view> terms);

    /// Whether the set decodes the values of `vr`. A set moved from decodes none.
    bool Decodes(Vr vr) const;

    /// One element's whole value field, with its backslashes and pad, in the code page. A value
    /// that the set does not decode is given back as it stands.
    std::string Decode(std::string_view value, Vr vr) const;

private:
    enum class Reading { CodePage, Designations, Decoder };

    std::string ReadDesignations(std::string_view value, Vr vr) const;

    Reading reading_ = Reading::CodePage;
    const char* decoder_ = nullptr;
    // What each value, name component and line begins in.
    const CodeElement* g0_ = nullptr;
    const CodeElement* g1_ = nullptr;
    std::shared_ptr<TextDecoders> decoders_;  // none for the code page
};

}  // namespace odentra
