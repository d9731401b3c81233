#pragma once

// The Huffman-coded data of a baseline JPEG scan (ITU-T T.81, annexes C and F).

#include <array>
#include <cstdint>

#include "header/legacy/jpeg/jpeg_decoder.h"
#include "header/legacy/jpeg/jpeg_transform.h"
#include "platform/bytes.h"

namespace odentra::jpeg {

inline constexpr int kLongestCode = 16;
inline constexpr size_t kMostSymbols = 256;

/// Canonical codes, by length less one. It refers to its symbols inside the stream.
struct HuffmanTable {
    HuffmanTable(ByteSpan counts, ByteSpan symbolsInCodeOrder);

    std::array<int32_t, kLongestCode> endCode{};       ///< One past the largest code.
    std::array<int32_t, kLongestCode> symbolOffset{};  ///< From a code to its symbol's index.
    ByteSpan symbols;
};

/// Reads blocks of coefficients. The first fault stays, and ends all reading.
class EntropyReader {
public:
    explicit EntropyReader(ByteSpan data) : data_(data) {}

    /// Reads one block and moves the component's DC `predictor` on.
    bool ReadBlock(const HuffmanTable& dc, const HuffmanTable& ac, int32_t& predictor,
                   Block& block);

    JpegError Error() const { return error_; }

private:
    uint32_t Peek();
    void Consume(int count);
    uint8_t ReadSymbol(const HuffmanTable& table);
    int32_t ReadValue(int category);
    bool Fail(JpegError error);

    ByteSpan data_;
    size_t position_ = 0;
    uint64_t bits_ = 0;  // The next bit is the highest.
    int bitCount_ = 0;
    JpegError error_ = JpegError::None;
};

}  // namespace odentra::jpeg
