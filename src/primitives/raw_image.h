#pragma once

#include <cstdint>
#include <memory>

#include "primitives/image_view.h"
#include "primitives/pixel_memory.h"

namespace odentra {

inline constexpr int kGreySamples = 1;
inline constexpr int kColourSamples = 3;

/// The form in which pixels pass between readers, records and image classes: rows top-down without
/// padding, colour as red, green, blue. It owns its pixels; whoever takes them moves them out.
struct SImage {
    int32_t width = 0;
    int32_t height = 0;
    int32_t samples = 0;  ///< per pixel
    int32_t bits = 0;     ///< significant bits per sample
    GlobalBlock pixels;

    /// The bytes that the geometry calls for; 0 when it makes no sense.
    size_t ByteCount() const;

    /// Whether there is at least one pixel, and the block holds them all.
    bool HasPixels() const { return ByteCount() > 0 && pixels.size() >= ByteCount(); }

    /// The rows, for an image that has pixels; `T` is one whole pixel.
    template <typename T>
    ImageView<T> View() {
        return {pixels.As<T>().data(), width, height};
    }

    template <typename T>
    ImageView<const T> View() const {
        return {pixels.As<T>().data(), width, height};
    }
};

/// A black image; null above 32 bits or without memory.
std::unique_ptr<SImage> SImageCreate(int width, int height, int samples, int bits);

/// An image around the given pixels; null above 32 bits.
std::unique_ptr<SImage> SImageCreate(int width, int height, int samples, int bits,
                                     GlobalBlock pixels);

/// Ends the image. With `keepPixels` its block lives on as the result.
GlobalBlock SImageFree(std::unique_ptr<SImage> image, bool keepPixels);

/// A deep copy; null without pixels or for a depth other than 8, 10, 12 to 16 and 32 bits.
std::unique_ptr<SImage> SImageDuplicate(const SImage& image);

/// Exchanges left and right, for grey of 8, 10, 12, 14 or 16 bits and colour of 8. Otherwise false,
/// and the image is unchanged.
bool SImageMirror(SImage& image);

}  // namespace odentra
