/*
 * Runs the filters of the 8-bit grey image and picks the generic class for a pixel buffer by its
 * depth. The filters pass a lambda to RunKernel, which supplies the source and destination views.
 * Every detail pass takes its step from the one flag in the image.
 */
#include "engine/devices/generic_images.h"

#include "primitives/kernels/detail8.h"
#include "primitives/kernels/enhance8.h"

namespace odentra {
namespace {

constexpr int kDetailGain = 8;

DetailPass PassOf(bool inBlocks, int gain) {
    return {.step = inBlocks ? 1 : 0, .gain = gain, .response = DetailResponse::Halved};
}

}  // namespace

// An image made by size starts with the block step, one made from pixels with the single-pixel
// step.
CucExtNB::CucExtNB(int rows, int columns) : DeviceImage{rows, columns}, inBlocks_{true} {}

CucExtNB::CucExtNB(SImage& source) : DeviceImage{source}, inBlocks_{false} { SetFullWindow(); }

bool CucExtNB::Enhance(int level) {
    return RunKernel([=](ConstGrey8 source, Grey8 destination) {
        return EnhanceUnsharp8(source, destination, level);
    });
}

bool CucExtNB::EnhanceDetail() {
    // Set before the kernel runs, because AddDetail reads it. It stays set, so later detail calls
    // on this image work in blocks too.
    inBlocks_ = true;
    return RunKernel(
        [this](ConstGrey8 source, Grey8 destination) { return AddDetail(source, destination); });
}

bool CucExtNB::AddDetail(ConstGrey8 source, Grey8 destination) const {
    return EnhanceDetail8(source, destination, PassOf(inBlocks_, kDetailGain));
}

bool CucExtNB::ComputeDetailCorrection(ConstGrey8 source, ImageView<int16_t> correction,
                                       int gain) const {
    return ComputeDetailCorrection8(source, correction, PassOf(inBlocks_, gain));
}

std::unique_ptr<CImg> CreateGenericImage(SImage& source) {
    if (source.samples != kGreySamples) return nullptr;
    if (source.bits == 8) return MakeImage<CucExtNB>(source);
    // Depths in between share the 16-bit class: 12 bits are accepted here, while 24 bits fall
    // through to null.
    if (source.bits > 8 && source.bits <= 16) return MakeImage<CusExtNB>(source);
    if (source.bits == 32) return MakeImage<CunExtNB>(source);
    return nullptr;
}

}  // namespace odentra
