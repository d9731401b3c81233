#include "dicom/character_set.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "dicom/elements/value_text.h"
#include "platform/text.h"

namespace odentra {

/// A set of graphic characters that ISO 2022 designates into G0 (the bytes below 80H) or G1 (the
/// others), and how its decoder wants the bytes of a character.
struct CodeElement {
    std::string_view escape;  ///< what follows ESC to designate it
    bool inG1;
    size_t width;  ///< bytes of a character
    /// The C library's name; none for bytes that stand as the code page has them.
    const char* decoder;
    char lead = '\0';     ///< put before each character for the decoder
    bool raised = false;  ///< each byte with its high bit set for the decoder
};

/// The decoders that a set has opened, each once, under the names that its code elements and terms
/// give. A lock keeps copies of the set that are used on other threads apart.
class TextDecoders {
public:
    /// Appends `bytes` decoded by the decoder so named; false, with `text` as it was, when the C
    /// library has none of that name.
    bool AppendDecoded(const char* name, std::string_view bytes, std::string& text,
                       size_t characterSize) {
        const std::scoped_lock lock{mutex_};
        return Find(name).AppendDecoded(bytes, text, characterSize);
    }

private:
    TextDecoder& Find(const char* name) {
        for (auto& [opened, decoder] : decoders_) {
            // The names come from the tables of this file, so the same pointer is the usual match.
            if (opened == name || std::strcmp(opened, name) == 0) return decoder;
        }
        // One that cannot be opened is kept too, so that it is tried once.
        return decoders_.emplace_back(name, TextDecoder{name}).second;
    }

    std::mutex mutex_;
    std::vector<std::pair<const char*, TextDecoder>> decoders_;
};

namespace {

constexpr char kEscape = '\x1B';
constexpr char kUnknown = '?';

// How the Japanese sets stand in EUC-JP: a single shift before a katakana or a JIS X 0212
// character, and the high bit set on the bytes of JIS X 0208 and JIS X 0212.
constexpr char kSingleShift2 = '\x8E';
constexpr char kSingleShift3 = '\x8F';

constexpr CodeElement kAscii{"(B", false, 1, nullptr};
// JIS X 0201 Roman has a yen sign and an overline where ASCII has the backslash and the tilde. They
// are read as ASCII, so the backslash still ends a value, as other readers take it.
constexpr CodeElement kJisRoman{"(J", false, 1, nullptr};
constexpr CodeElement kJisKatakana{")I", true, 1, "EUC-JP", kSingleShift2};
constexpr CodeElement kJisX0208{"$B", false, 2, "EUC-JP", '\0', true};
constexpr CodeElement kJisX0212{"$(D", false, 2, "EUC-JP", kSingleShift3, true};
constexpr CodeElement kKsX1001{"$)C", true, 2, "EUC-KR"};
constexpr CodeElement kGb2312{"$)A", true, 2, "GB2312"};
// Latin-1 stands as the code page has it, so that 80H to 9FH keep the characters they have there.
constexpr CodeElement kLatin1{"-A", true, 1, nullptr};
constexpr CodeElement kLatin2{"-B", true, 1, "ISO-8859-2"};
constexpr CodeElement kLatin3{"-C", true, 1, "ISO-8859-3"};
constexpr CodeElement kLatin4{"-D", true, 1, "ISO-8859-4"};
constexpr CodeElement kCyrillic{"-L", true, 1, "ISO-8859-5"};
constexpr CodeElement kArabic{"-G", true, 1, "ISO-8859-6"};
constexpr CodeElement kGreek{"-F", true, 1, "ISO-8859-7"};
constexpr CodeElement kHebrew{"-H", true, 1, "ISO-8859-8"};
constexpr CodeElement kLatin5{"-M", true, 1, "ISO-8859-9"};
constexpr CodeElement kLatin9{"-b", true, 1, "ISO-8859-15"};
constexpr CodeElement kThai{"-T", true, 1, "TIS-620"};

constexpr std::array kCodeElements{&kAscii,   &kJisRoman, &kJisKatakana, &kJisX0208, &kJisX0212,
                                   &kKsX1001, &kGb2312,   &kLatin1,      &kLatin2,   &kLatin3,
                                   &kLatin4,  &kCyrillic, &kArabic,      &kGreek,    &kHebrew,
                                   &kLatin5,  &kLatin9,   &kThai};

// A defined term: the designations with which its values begin, or the decoder of a set without
// code extensions. JIS X 0208 and JIS X 0212 are reached by their escape sequences only.
struct Term {
    std::string_view name;
    const CodeElement* g0 = nullptr;
    const CodeElement* g1 = nullptr;
    const char* decoder = nullptr;
};

// The single-byte sets, known by their registration number. Each has two defined terms, one
// without code extensions and one with them, and both begin in the same designations.
constexpr std::string_view kWithoutExtensions = "ISO_IR ";
constexpr std::string_view kWithExtensions = "ISO 2022 IR ";

constexpr auto kSingleByteSets = std::to_array<Term>({
    {"6", &kAscii},
    {"100", &kAscii, &kLatin1},
    {"101", &kAscii, &kLatin2},
    {"109", &kAscii, &kLatin3},
    {"110", &kAscii, &kLatin4},
    {"144", &kAscii, &kCyrillic},
    {"127", &kAscii, &kArabic},
    {"126", &kAscii, &kGreek},
    {"138", &kAscii, &kHebrew},
    {"148", &kAscii, &kLatin5},
    {"203", &kAscii, &kLatin9},
    {"13", &kJisRoman, &kJisKatakana},
    {"166", &kAscii, &kThai},
});

// The multi-byte sets, which have one defined term each.
constexpr auto kMultiByteSets = std::to_array<Term>({
    {"ISO 2022 IR 87", &kAscii},
    {"ISO 2022 IR 159", &kAscii},
    {"ISO 2022 IR 149", &kAscii, &kKsX1001},
    {"ISO 2022 IR 58", &kAscii, &kGb2312},
    {"ISO_IR 192", nullptr, nullptr, "UTF-8"},
    {"GB18030", nullptr, nullptr, "GB18030"},
    {"GBK", nullptr, nullptr, "GBK"},
});

constexpr std::string_view kFirstExtensionTerm = "ISO 2022 IR 6";

// The program's own files say ISO_IR 100, and hold 80H to 9FH as the code page has them.
bool IsCodePage(std::span<const std::string_view> terms) {
    return terms.empty() || (terms.size() == 1 && (terms[0].empty() || terms[0] == "ISO_IR 6" ||
                                                   terms[0] == "ISO_IR 100"));
}

const Term* FindIn(std::span<const Term> terms, std::string_view name) {
    const auto found = std::ranges::find(terms, name, &Term::name);
    return found != terms.end() ? &*found : nullptr;
}

const Term* FindTerm(std::string_view name) {
    if (const Term* term = FindIn(kMultiByteSets, name)) return term;
    for (const std::string_view prefix : {kWithoutExtensions, kWithExtensions}) {
        if (name.starts_with(prefix)) return FindIn(kSingleByteSets, name.substr(prefix.size()));
    }
    return nullptr;
}

bool IsInG1(char byte) { return static_cast<unsigned char>(byte) >= 0x80; }

// The bytes that a character of a 94 x 94 set may have in G0 and in G1.
bool IsDoubleByteInG0(char byte) { return byte >= 0x21 && byte <= 0x7E; }
bool IsDoubleByteInG1(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0xA1 && value <= 0xFE;
}

// What brings the designations back to those with which the value began: a line or a tab in any
// text, a value separator where there is one, and the component and group separators of a name.
bool EndsDesignations(char byte, Vr vr) {
    if (byte == '\r' || byte == '\n' || byte == '\f' || byte == '\t') return true;
    if (vr == Vr::ST || vr == Vr::LT) return false;
    return byte == kValueSeparator || (vr == Vr::PN && (byte == '^' || byte == '='));
}

bool IsIntermediateByte(char byte) { return byte >= 0x20 && byte <= 0x2F; }

// A separator is never a final byte: in a text the backslash, "^" and "=" that follow an ESC
// still end what they end, as other readers take them.
bool IsFinalByte(char byte) {
    return byte >= 0x30 && byte <= 0x7E && byte != kValueSeparator && byte != '^' && byte != '=';
}

// The bytes of the escape sequence with which `rest` begins: ESC, intermediate bytes and one final
// byte. Nothing when the ESC begins no whole sequence.
std::optional<size_t> GetEscapeLength(std::string_view rest) {
    size_t length = 1;
    while (length < rest.size() && IsIntermediateByte(rest[length])) ++length;
    if (length < rest.size() && IsFinalByte(rest[length])) return length + 1;
    return std::nullopt;
}

const CodeElement* FindDesignated(std::string_view sequence) {
    const auto found = std::ranges::find(kCodeElements, sequence.substr(1), &CodeElement::escape);
    return found != kCodeElements.end() ? *found : nullptr;
}

// The characters of one code element gathered for its decoder, which is called once for them all.
class Run {
public:
    Run(TextDecoders& decoders, std::string& text) : decoders_{decoders}, text_{text} {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void Add(const CodeElement& element, std::string_view character) {
        if (!element.decoder) {
            Flush();
            text_ += character;
            return;
        }
        if (&element != element_) Flush();
        element_ = &element;
        stored_ += character;
        if (element.lead != '\0') forDecoder_ += element.lead;
        for (const char byte : character) {
            forDecoder_ +=
                element.raised ? static_cast<char>(static_cast<unsigned char>(byte) | 0x80U) : byte;
        }
    }

    void AddUnknown() {
        Flush();
        text_ += kUnknown;
    }

    void Flush() {
        if (!element_) return;
        // Without its decoder a set is read as the program read every set before.
        const size_t characterSize = element_->width + (element_->lead != '\0' ? 1 : 0);
        if (!decoders_.AppendDecoded(element_->decoder, forDecoder_, text_, characterSize)) {
            text_ += stored_;
        }
        element_ = nullptr;
        stored_.clear();
        forDecoder_.clear();
    }

private:
    TextDecoders& decoders_;
    std::string& text_;
    const CodeElement* element_ = nullptr;
    std::string stored_;
    std::string forDecoder_;
};

// Reads a value of a set with code extensions: the bytes below 80H in G0 and the others in G1, as
// escape sequences designate them.
class DesignationReader {
public:
    DesignationReader(const CodeElement* g0, const CodeElement* g1, Vr vr, TextDecoders& decoders,
                      std::string& text)
        : start_{g0, g1}, in_{start_}, vr_{vr}, run_{decoders, text} {}

    /// Reads the escape sequence or character with which `rest` begins, and gives its length.
    size_t ReadNext(std::string_view rest) {
        return rest[0] == kEscape ? Designate(rest) : ReadCharacter(rest);
    }

    void Finish() { run_.Flush(); }

private:
    struct Designations {
        const CodeElement* g0;
        const CodeElement* g1;
    };

    // A sequence that designates no set here is one "?"; so is an ESC that begins none, and the
    // bytes after it are read as they stand.
    size_t Designate(std::string_view rest) {
        const std::optional<size_t> length = GetEscapeLength(rest);
        const CodeElement* designated = length ? FindDesignated(rest.substr(0, *length)) : nullptr;
        if (designated) {
            run_.Flush();
            (designated->inG1 ? in_.g1 : in_.g0) = designated;
        } else {
            run_.AddUnknown();
        }
        return length.value_or(1);
    }

    size_t ReadCharacter(std::string_view rest) {
        const char byte = rest[0];
        const CodeElement* element = IsInG1(byte) ? in_.g1 : in_.g0;
        // A byte in a G1 that nothing was designated into stands as the code page has it, as
        // under ISO_IR 6; a space or a control character may stand between multi-byte characters.
        if (!element) element = &kLatin1;
        if (element->width == 2 && !IsInG1(byte) && !IsDoubleByteInG0(byte)) element = &kAscii;
        if (element->width == 1) {
            run_.Add(*element, rest.substr(0, 1));
            if (!IsInG1(byte) && EndsDesignations(byte, vr_)) in_ = start_;
            return 1;
        }
        const auto isPart = element->inG1 ? IsDoubleByteInG1 : IsDoubleByteInG0;
        if (rest.size() < 2 || !isPart(byte) || !isPart(rest[1])) {
            run_.AddUnknown();  // the next byte may begin a character
            return 1;
        }
        run_.Add(*element, rest.substr(0, 2));
        return 2;
    }

    const Designations start_;
    Designations in_;
    Vr vr_;
    Run run_;
};

}  // namespace

CharacterSet::CharacterSet(std::span<const std::string_view> terms) {
    std::vector<std::string_view> names;
    for (const std::string_view term : terms) names.push_back(Trim(term));
    if (IsCodePage(names)) return;
    const Term* first = FindTerm(names[0].empty() ? kFirstExtensionTerm : names[0]);
    if (!first) return;
    decoders_ = std::make_shared<TextDecoders>();
    if (first->decoder) {
        reading_ = Reading::Decoder;
        decoder_ = first->decoder;
    } else {
        reading_ = Reading::Designations;
        g0_ = first->g0;
        g1_ = first->g1;
    }
}

bool CharacterSet::Decodes(Vr vr) const {
    const bool governed =
        vr == Vr::SH || vr == Vr::LO || vr == Vr::ST || vr == Vr::LT || vr == Vr::PN;
    // A set moved from has lost its decoders, and reads as the code page.
    return governed && reading_ != Reading::CodePage && decoders_;
}

std::string CharacterSet::Decode(std::string_view value, Vr vr) const {
    if (!Decodes(vr)) return std::string{value};
    if (reading_ == Reading::Decoder) {
        std::string text;
        if (!decoders_->AppendDecoded(decoder_, value, text, 1)) return std::string{value};
        return text;
    }
    return ReadDesignations(value, vr);
}

std::string CharacterSet::ReadDesignations(std::string_view value, Vr vr) const {
    std::string text;
    DesignationReader reader{g0_, g1_, vr, *decoders_, text};
    while (!value.empty()) value.remove_prefix(reader.ReadNext(value));
    reader.Finish();
    return text;
}

}  // namespace odentra
