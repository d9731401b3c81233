#include "header/legacy/tiff/tiff_lzw.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace odentra {
namespace {

constexpr uint32_t kClear = 256;
constexpr uint32_t kEndOfInformation = 257;
constexpr uint32_t kFirstPhrase = 258;
constexpr uint32_t kTableSize = 4096;
constexpr int kWidestCode = 12;

// Every phrase is one byte longer than something already decoded, so it is a run of the output.
struct Phrase {
    size_t start = 0;
    size_t length = 0;
};

class CodeReader {
public:
    explicit CodeReader(ByteSpan bytes) : bytes_(bytes) {}

    uint32_t Read(int width) {
        for (; bitCount_ < width; bitCount_ += 8) {
            if (position_ == bytes_.size()) return kEndOfInformation;
            bits_ = bits_ << 8 | bytes_[position_++];
        }
        bitCount_ -= width;
        return bits_ >> bitCount_ & ((1U << width) - 1);
    }

private:
    ByteSpan bytes_;
    size_t position_ = 0;
    uint32_t bits_ = 0;
    int bitCount_ = 0;
};

}  // namespace

std::optional<size_t> DecodeTiffLzw(ByteSpan strip, std::span<uint8_t> out) {
    CodeReader codes{strip};
    std::vector<Phrase> phrases;
    size_t written = 0;
    while (written < out.size()) {
        // The last phrase is still waiting for its final byte, which makes the width change early.
        const auto defined = static_cast<uint32_t>(kFirstPhrase + phrases.size());
        const uint32_t code = codes.Read(std::min<int>(std::bit_width(defined), kWidestCode));
        if (code == kEndOfInformation) break;
        if (code == kClear) {
            phrases.clear();
            continue;
        }
        if (code >= defined) return std::nullopt;

        const size_t start = written;
        if (code < kClear) {
            out[written++] = static_cast<uint8_t>(code);
        } else {
            // Byte by byte: the newest phrase ends in the first byte of its own copy.
            const Phrase phrase = phrases[code - kFirstPhrase];
            const size_t length = std::min(phrase.length, out.size() - written);
            for (size_t i = 0; i < length; ++i) out[written++] = out[phrase.start + i];
        }
        if (defined < kTableSize) phrases.push_back({start, written - start + 1});
    }
    return written;
}

}  // namespace odentra
