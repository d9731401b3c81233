#pragma once

// Grey images that need no knowledge of their device.

#include <cstdint>
#include <memory>

#include "header/interface/device_image.h"

namespace odentra {

template <typename T>
using GenericImage = DeviceImage<CTImgNB<T>, CImgNB>;

using CusExtNB = GenericImage<uint16_t>;
using CunExtNB = GenericImage<uint32_t>;

/// An 8-bit image, whose window is always all levels. It is also what the deeper ones are shown as.
class CucExtNB : public GenericImage<uint8_t> {
public:
    CucExtNB(int rows, int columns);
    explicit CucExtNB(SImage& source);

    void ComputeRange() override { SetFullWindow(); }
    bool Enhance(int level) override;

    /// Brings out coarse detail. An image with a side below 9 pixels stays as it is.
    bool EnhanceDetail();

    /// destination = source + its detail correction, limited to 0..255.
    bool AddDetail(ImageView<const uint8_t> source, ImageView<uint8_t> destination) const;

    /// Adds the high-pass of `source`, times `gain` / 4, to `correction`.
    bool ComputeDetailCorrection(ImageView<const uint8_t> source, ImageView<int16_t> correction,
                                 int gain) const;

private:
    /// The correction works on blocks of 3 x 3 pixels, not on single ones.
    bool inBlocks_;
};

/// The generic image of the source's depth, which takes its pixels over. Null unless the source is
/// grey, with 8 to 16 or 32 bits.
std::unique_ptr<CImg> CreateGenericImage(SImage& source);

}  // namespace odentra
