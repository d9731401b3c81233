#pragma once

#include <cstdint>

namespace odentra {

/// What made an image. Files store these numbers.
enum class ImageType : int32_t {
    Generic = 0,
    Sensor = 1,
    Camera = 2,
    Panoramic = 3,
    /// Two older codes for scanned images. They are written as `Scanned`.
    Scanned4 = 4,
    Scanned5 = 5,
    Cephalometric = 6,
    ExtraOral = 7,
    IntraOral = 8,
    VisibleLight = 9,
    Scanned = 10,
    FullMouthSeries = 11,
    Context = 12,
    CR = 13,
    CRIntraOral = 14,
    CRPanoramic = 15,
    CRCephalometric = 16,
    Folder = 17,
    Supplement = 18,
    Dicom = 19,
};

/// Computed radiography: read from a plate.
constexpr bool IsCR(ImageType type) {
    return type >= ImageType::CR && type <= ImageType::CRCephalometric;
}

constexpr bool IsXRay(ImageType type) {
    using enum ImageType;
    return type == Sensor || type == Panoramic || type == Cephalometric || type == ExtraOral ||
           type == IntraOral || IsCR(type);
}

/// A radiograph that comes straight from a detector.
constexpr bool IsDigitalXRay(ImageType type) { return IsXRay(type) && !IsCR(type); }

constexpr bool IsDigitalIntraOral(ImageType type) {
    return type == ImageType::Sensor || type == ImageType::IntraOral;
}

constexpr bool IsVisibleLight(ImageType type) {
    return type == ImageType::Camera || type == ImageType::VisibleLight;
}

constexpr bool IsScanned(ImageType type) {
    using enum ImageType;
    return type == Scanned4 || type == Scanned5 || type == Scanned;
}

/// How much of a file is read. A record keeps the mode it was opened in as its state.
enum class ImageState : int32_t {
    None = 0,
    Full = 1,
    /// The icon in place of the image; also the state of an image that is already processed.
    Preview = 2,
    /// Opens like `Full`.
    FullAlternate = 3,
    InformationOnly = 4,
};

enum class CompressionMode : int32_t {
    None = 0,
    JpegLossy = 2,
    JpegLossless = 3,
    Jpeg2000Lossy = 4,
    Jpeg2000Lossless = 5,
};

}  // namespace odentra
