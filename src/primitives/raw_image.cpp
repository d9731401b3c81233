#include "primitives/raw_image.h"

#include <cstring>
#include <utility>

#include "primitives/reorient.h"

namespace odentra {
namespace {

template <typename Pixel>
bool MirrorPixels(SImage& image) {
    GlobalBlock mirrored = AllocPixelBuffer(image.width, image.height, image.samples, image.bits);
    if (!mirrored) return false;
    const ImageView<Pixel> target{mirrored.As<Pixel>().data(), image.width, image.height};
    Reorient(image.View<Pixel>(), target, Reorientation::Mirror);
    image.pixels = std::move(mirrored);
    return true;
}

}  // namespace

size_t SImage::ByteCount() const {
    return CheckedProduct({width, height, samples, BytesPerSample(bits)}).value_or(0);
}

std::unique_ptr<SImage> SImageCreate(int width, int height, int samples, int bits) {
    GlobalBlock pixels = AllocGlobalArray(width, height, int64_t{samples} * BytesPerSample(bits));
    return pixels ? SImageCreate(width, height, samples, bits, std::move(pixels)) : nullptr;
}

std::unique_ptr<SImage> SImageCreate(int width, int height, int samples, int bits,
                                     GlobalBlock pixels) {
    if (BytesPerSample(bits) == 0) return nullptr;
    return std::make_unique<SImage>(SImage{width, height, samples, bits, std::move(pixels)});
}

GlobalBlock SImageFree(std::unique_ptr<SImage> image, bool keepPixels) {
    return image && keepPixels ? std::move(image->pixels) : GlobalBlock{};
}

std::unique_ptr<SImage> SImageDuplicate(const SImage& image) {
    const int bits = image.bits;
    const bool knownDepth = bits == 8 || bits == 10 || (bits >= 12 && bits <= 16) || bits == 32;
    if (!knownDepth || !image.HasPixels()) return nullptr;
    auto copy = SImageCreate(image.width, image.height, image.samples, bits);
    if (copy) std::memcpy(copy->pixels.data(), image.pixels.data(), image.ByteCount());
    return copy;
}

bool SImageMirror(SImage& image) {
    if (!image.HasPixels()) return false;
    if (image.samples == kColourSamples) return image.bits == 8 && MirrorPixels<ColourPixel>(image);
    if (image.samples != kGreySamples || image.bits > 16) return false;
    return image.bits > 8 ? MirrorPixels<uint16_t>(image) : MirrorPixels<uint8_t>(image);
}

}  // namespace odentra
