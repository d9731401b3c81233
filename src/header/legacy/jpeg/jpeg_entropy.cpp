/*
 * Turns the Huffman-coded bytes of a scan into blocks of coefficients. ReadBlock reads a symbol,
 * then the value bits it announces; both look ahead through Peek and then remove what they used
 * through Consume. After a fault error_ stays set, which ends the loop over the block and makes
 * ReadBlock return false.
 */
#include "header/legacy/jpeg/jpeg_entropy.h"

#include <algorithm>

namespace odentra::jpeg {
namespace {

constexpr int kBufferBits = 64;
constexpr int kLargestDcCategory = 15;
constexpr int kSixteenZeros = 0xF0;

}  // namespace

// Counts of 0, 2, 1 give the codes 00, 01 and 100: for length 3 the first code is 4 and the first
// index 2, so the offset is -2 and the end 5.
HuffmanTable::HuffmanTable(ByteSpan counts, ByteSpan symbolsInCodeOrder)
    : symbols(symbolsInCodeOrder) {
    int32_t code = 0;
    int32_t index = 0;
    for (size_t i = 0; i < endCode.size(); ++i) {
        symbolOffset[i] = index - code;
        index += counts[i];
        endCode[i] = code + counts[i];
        code = endCode[i] * 2;
    }
}

bool EntropyReader::ReadBlock(const HuffmanTable& dc, const HuffmanTable& ac, int32_t& predictor,
                              Block& block) {
    const int category = ReadSymbol(dc);
    if (category > kLargestDcCategory) return Fail(JpegError::DcCategory);
    // No real picture comes near the limits; they keep the transform from overflowing.
    predictor = std::clamp(predictor + ReadValue(category), INT16_MIN, INT16_MAX);
    block = {predictor};

    for (int k = 1; k < kBlockSize && error_ == JpegError::None; ++k) {
        const int symbol = ReadSymbol(ac);
        const int size = symbol % 16;
        if (size == 0 && symbol != kSixteenZeros) break;
        // Symbol 0x23 skips two places and reads three bits; 0xF0 adds 15 here and the loop's own
        // step makes it 16.
        k += symbol / 16;
        if (size == 0) continue;
        if (k >= kBlockSize) return Fail(JpegError::RunPastBlock);
        block[kZigZag[k]] = ReadValue(size);
    }
    return error_ == JpegError::None;
}

// The next 16 bits, with zeros beyond a marker or the end: only consuming those is a fault.
uint32_t EntropyReader::Peek() {
    while (bitCount_ < kLongestCode && position_ < data_.size()) {
        const uint8_t byte = data_[position_];
        if (byte == 0xFF) {
            const bool stuffed = position_ + 1 < data_.size() && data_[position_ + 1] == 0;
            if (!stuffed) break;
            ++position_;
        }
        ++position_;
        bitCount_ += 8;
        bits_ |= uint64_t{byte} << (kBufferBits - bitCount_);
    }
    return static_cast<uint32_t>(bits_ >> (kBufferBits - kLongestCode));
}

void EntropyReader::Consume(int count) {
    if (count > bitCount_) {
        // Peek stops on the 0xFF of a marker, so a byte after position_ tells a marker from the
        // end.
        Fail(position_ + 1 < data_.size() ? JpegError::MarkerInScan : JpegError::EndOfInput);
        return;
    }
    bits_ <<= count;
    bitCount_ -= count;
}

uint8_t EntropyReader::ReadSymbol(const HuffmanTable& table) {
    const auto ahead = static_cast<int32_t>(Peek());
    for (int length = 1; length <= kLongestCode; ++length) {
        const int32_t code = ahead >> (kLongestCode - length);
        if (code < table.endCode[length - 1]) {
            Consume(length);
            return table.symbols[code + table.symbolOffset[length - 1]];
        }
    }
    // Consuming first lets a stream that has run out report its end or marker, since Fail keeps
    // only the first error.
    Consume(kLongestCode);
    Fail(JpegError::HuffmanCode);
    return 0;
}

int32_t EntropyReader::ReadValue(int category) {
    if (category == 0) return 0;
    const auto value = static_cast<int32_t>(Peek() >> (kLongestCode - category));
    Consume(category);
    // With three bits, 101 is 5, while 010 is 2, below 4, and becomes 2 - 8 + 1 = -5.
    const bool negative = value < (1 << (category - 1));
    return negative ? value - (1 << category) + 1 : value;
}

bool EntropyReader::Fail(JpegError error) {
    if (error_ == JpegError::None) error_ = error;
    return false;
}

}  // namespace odentra::jpeg
