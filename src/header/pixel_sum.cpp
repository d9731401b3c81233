/*
 * Sums an image's samples into 32 bits and compares the result with a stored sum to tell whether
 * the pixels changed. ComputePixelSum picks the sample width from the bit depth, and SumRows walks
 * the rows. StorePixelSum splits the sum over two record fields; VerifyPixelSum joins them again
 * and passes the result to CheckPixelSum. A sum of 0 means that there is nothing to compare, which
 * is also what gets stored for kinds of image that keep no sum.
 */
#include "header/pixel_sum.h"

#include <cstring>
#include <random>

#include "header/header.h"
#include "platform/clock.h"

namespace odentra {
namespace {

template <typename Sample>
uint32_t SumRun(const uint8_t* bytes, size_t count) {
    uint32_t sum = 0;
    for (size_t i = 0; i < count; ++i) {
        Sample sample;
        // Copied rather than cast, because the bytes need not be aligned for a wider sample.
        std::memcpy(&sample, bytes + i * sizeof sample, sizeof sample);
        sum += sample;
    }
    return sum;
}

// The row length and each row's start wrap at 16 bits: stored files carry sums computed this way.
template <typename Sample>
uint32_t SumRows(const CHeaderBase& header, std::span<const uint8_t> pixels) {
    const size_t available = pixels.size() / sizeof(Sample);
    const size_t rowLength = static_cast<uint16_t>(int64_t{header.samplesPerPixel} * header.width);
    uint32_t sum = 0;
    for (size_t row = 0; row < header.height; ++row) {
        // With rows of 1000 samples, row 66 starts at 66000 - 65536 = 464, so it sums samples near
        // the beginning again.
        const size_t start = static_cast<uint16_t>(row * rowLength);
        if (start + rowLength > available) return 0;
        sum += SumRun<Sample>(pixels.data() + start * sizeof(Sample), rowLength);
    }
    // 0 is reserved for "no sum", so samples that add up to 0, such as an all-black image, report
    // 1.
    return sum == 0 ? 1 : sum;
}

// Only raw radiographs are checked.
bool KeepsPixelSum(const CHeader& header) {
    using enum ImageType;
    const ImageType type = header.imageType;
    return type == Sensor || type == Panoramic || type == Cephalometric ||
           (IsCR(type) && !header.filter.filtered);
}

}  // namespace

uint32_t ComputePixelSum(const CHeaderBase& header, std::span<const uint8_t> pixels) {
    if (pixels.data() == nullptr) return 0;
    const int bits = header.bitsPerSample;
    if (bits == 8) return SumRows<uint8_t>(header, pixels);
    if (bits == 10 || (bits >= 12 && bits <= 16)) return SumRows<uint16_t>(header, pixels);
    return bits == 32 ? SumRows<uint32_t>(header, pixels) : 0;
}

uint32_t CheckPixelSum(CHeader& header, std::span<const uint8_t> pixels,
                       std::optional<uint32_t> expected) {
    const uint32_t sum = ComputePixelSum(header, pixels);
    const uint32_t reference = expected.value_or(header.storedPixelSum);
    // Pixels that are too few give a sum of 0, which counts as a difference from a stored sum.
    header.modified = reference != 0 && reference != sum;
    if (header.modified) {
        if (header.state != ImageState::Preview) StampModifiedMark(header, pixels);
        // From here on the stored sum matches, so another call without `expected` would set the
        // modified flag back to false.
        header.storedPixelSum = sum;
    }
    return sum;
}

void StampModifiedMark(const CHeaderBase&, std::span<const uint8_t>) {}

void CHeader::VerifyPixelSum(const SMOXImage& record) {
    modified = record.modified;
    // An image already marked as modified is not summed again, since CheckPixelSum would overwrite
    // the mark.
    if (!modified && KeepsPixelSum(*this)) {
        CheckPixelSum(*this, record.image.pixels.As(), record.pixelSumPart + record.pixelSumKey);
    }
}

void CHeader::StorePixelSum(SMOXImage& record) const {
    const uint32_t sum =
        KeepsPixelSum(*this) ? ComputePixelSum(*this, record.image.pixels.As()) : 0;
    std::minstd_rand random{static_cast<uint32_t>(EpochMilliseconds())};
    record.modified = modified;
    record.pixelSumKey = static_cast<uint32_t>(random());
    record.pixelSumNoise = static_cast<uint32_t>(random());
    // The subtraction may wrap, and the addition in VerifyPixelSum wraps back: sum 5 with key 7
    // stores 4294967294, and adding 7 gives 5 again.
    record.pixelSumPart = sum - record.pixelSumKey;
}

}  // namespace odentra
