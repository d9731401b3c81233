/*
 * Rearranges raw samples between memory layouts: packed or one a word, planar or interleaved, with
 * alpha, through a palette, and in signed or inverted grey. The functions keep no state and work
 * on spans whose sizes the caller has checked. Those that take one span change it in place; the
 * others fill a separate target.
 */
#include "dicomfiles/converters/pixel_layouts.h"

#include <algorithm>

namespace odentra {
namespace {

// The data must be aligned for 16-bit access. An odd last byte is left out.
std::span<uint16_t> AsWords(std::span<uint8_t> pixels) {
    return {reinterpret_cast<uint16_t*>(pixels.data()), pixels.size() / sizeof(uint16_t)};
}

// The tables are indexed without a bounds check, so each needs an entry for the highest index that
// indexAt can give.
template <class IndexAt>
void ApplyPalette(IndexAt indexAt, const PaletteTables& palette, std::span<uint8_t> target) {
    for (size_t i = 0; i < target.size() / kRgbSamples; ++i) {
        for (size_t c = 0; c < kRgbSamples; ++c) {
            target[kRgbSamples * i + c] = palette[c][indexAt(i)];
        }
    }
}

}  // namespace

void CopySamples(ByteSpan source, std::span<uint8_t> target, bool onePerWord) {
    if (onePerWord) {
        // Going upwards lets source and target start at the same place: byte 2 * i is read no
        // later than it is overwritten.
        for (size_t i = 0; i < target.size(); ++i) target[i] = source[2 * i];
    } else if (source.data() != target.data()) {
        std::copy_n(source.begin(), target.size(), target.begin());
    }
}

void ConvertPlanarToInterleaved(std::span<uint8_t> pixels) {
    // The copy is needed because writing pixel 0 already overwrites samples of later pixels. With
    // two pixels, R0 R1 G0 G1 B0 B1, the green of pixel 1 is read at 1 * 2 + 1 = 3 and lands at 3
    // * 1 + 1 = 4.
    const Bytes planes(pixels.begin(), pixels.end());
    const size_t count = pixels.size() / kRgbSamples;
    for (size_t i = 0; i < count; ++i) {
        for (size_t c = 0; c < kRgbSamples; ++c) {
            pixels[kRgbSamples * i + c] = planes[c * count + i];
        }
    }
}

void ConvertARGBToRGB(ByteSpan source, std::span<uint8_t> target, bool planar) {
    const size_t count = target.size() / kRgbSamples;
    // Alpha is the first plane, so skipping one byte a pixel leaves the three colour planes, still
    // to be interleaved by the caller.
    if (planar) return CopySamples(source.subspan(count), target);
    for (size_t i = 0; i < count; ++i) {
        std::copy_n(&source[kArgbSamples * i + 1], kRgbSamples, &target[kRgbSamples * i]);
    }
}

void ApplyPalette8(ByteSpan indices, const PaletteTables& palette, std::span<uint8_t> target) {
    ApplyPalette([indices](size_t i) { return indices[i]; }, palette, target);
}

void ApplyPalette16(ByteSpan indices, const PaletteTables& palette, std::span<uint8_t> target) {
    // The low byte comes first: 0x34 0x12 is index 0x1234.
    ApplyPalette([indices](size_t i) { return indices[2 * i] | indices[2 * i + 1] << 8; }, palette,
                 target);
}

void ToUnsignedSense(std::span<uint8_t> pixels, int bits) {
    // Within the low bits, adding 2^(bits - 1) to the sign-extended value flips the sign bit.
    const int sign = 1 << (bits - 1);
    const int top = (1 << bits) - 1;
    if (bits == 8) {
        for (uint8_t& sample : pixels) sample = static_cast<uint8_t>(sample ^ sign);
    } else {
        for (uint16_t& sample : AsWords(pixels)) {
            // The mask drops copies of the sign above the depth. At 12 bits, 0xF800 (-2048)
            // becomes 0xF000 and then 0, and 0x0FFF (-1) becomes 0x07FF, which is 2047.
            sample = static_cast<uint16_t>((sample ^ sign) & top);
        }
    }
}

// Samples must not exceed the top level. At 12 bits a stray 4096 would give -1 and wrap to 65535,
// so any clamping has to come before this.
void InvertMonochrome1(std::span<uint8_t> pixels, int bits) {
    const int top = (1 << bits) - 1;
    if (bits == 8) {
        for (uint8_t& sample : pixels) sample = static_cast<uint8_t>(top - sample);
    } else {
        for (uint16_t& sample : AsWords(pixels)) sample = static_cast<uint16_t>(top - sample);
    }
}

void ClampToDepth(std::span<uint8_t> pixels, int bits) {
    const auto top = static_cast<uint16_t>((1 << bits) - 1);
    for (uint16_t& sample : AsWords(pixels)) sample = std::min(sample, top);
}

}  // namespace odentra
