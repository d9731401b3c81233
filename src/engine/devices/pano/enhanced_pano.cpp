/*
 * Keeps up to two 12-bit enhanced versions beside a panoramic image and shows them in its place.
 * Each table request runs one pass, which enhances the pixels and builds a curve for the result on
 * first use. ApplyStoredLut then picks the version by mode and falls back to the image itself.
 * Mirroring, flipping and rotating go to the versions as well, so that they keep matching the
 * image.
 */
#include "engine/devices/pano/enhanced_pano.h"

#include <algorithm>

namespace odentra {
namespace {

constexpr int kEnhancedBits = 12;
// A narrower image is too small to spare its borders.
constexpr int kWidestWithoutBorders = 100;

// Every band adds its blur, of up to `topLevel`, and its weighted detail to a 16-bit sum.
bool Overflows(const LensPyramid& pyramid, int topLevel) {
    double sum = 0;
    for (const auto& band : pyramid.bands) {
        // Two bands of weight 100 on a 12-bit image reach 2 * (4095 + 4095) = 16380, which fits.
        // With a top level of 65535, one band of any weight above 0 is too much.
        sum += topLevel + (kLevelCount12 - 1) * band.weight / 100.0;
    }
    return sum > UINT16_MAX;
}

}  // namespace

bool CusPanoPlus::BuildPowerMixLut(const PowerMix& mix, int outputLevels) {
    // The result is kept and tested last, so that a failed pass does not prevent this image's own
    // table.
    const bool enhanced = RunPass(0);
    return CusPano::BuildPowerMixLut(mix, outputLevels) && enhanced;
}

bool CusPanoPlus::BuildPowerLut(const PowerMix& /*mix*/, int /*outputLevels*/, double /*gain*/) {
    return RunPass(1);
}

bool CusPanoPlus::ApplyStoredLut(CTImgNB<uint8_t>& destination, int mode) const {
    // The pass index is one less than the mode, so mode 1 shows the result of pass 0.
    const Enhanced* shown =
        mode == kPowerMixLut || mode == kPowerLut ? enhanced_[mode - 1].get() : nullptr;
    if (shown == nullptr) shown = this;
    // The qualified name bypasses the virtual call. When `shown` is this image, a plain call would
    // return to this override and recurse without end.
    return shown->Enhanced::ApplyStoredLut(
        destination, shown->HasStoredLut(kPowerMixLut) ? kPowerMixLut : kLinearLut);
}

// The settings are read on each call, but an enhanced image that exists is kept, so changed
// settings do not alter it. A pass without a pyramid succeeds and makes nothing. After a failure
// the slot is empty and the next call tries again.
bool CusPanoPlus::RunPass(size_t pass) {
    LoadParameters();
    const auto& pyramid = parameters_.passes[pass];
    if (!pyramid) return true;
    auto& image = enhanced_[pass];
    if (!image) {
        image = Enhanced12(*pyramid);
        if (image && !BuildCurveOf(*image)) image.reset();
    }
    if (image) image->ComputeRange();
    return image != nullptr;
}

std::unique_ptr<CusPanoPlus::Enhanced> CusPanoPlus::Enhanced12(const LensPyramid& pyramid) const {
    auto image = MakeImage<Enhanced>(Rows(), Columns());
    if (!image) return nullptr;
    image->SetBitDepth(kEnhancedBits);

    ConstGrey16 source = View();
    if (const int surplusBits = Bits() - kEnhancedBits;
        surplusBits > 0 && Overflows(pyramid, MaxLevel())) {
        // Drops the lowest bits only where the sums could exceed 16 bits: from 16 bits the shift
        // is 4, and 65535 becomes 4095. The shifted pixels go into the new image, which is then
        // both source and output of the filter.
        std::ranges::transform(Pixels().Elements(), image->Pixels().Data(),
                               [=](uint16_t level) { return level >> surplusBits; });
        source = image->View();
    }
    std::array<int, kLevelCount12> histogram{};
    return LensPyramidEnhance16(source, image->View(), histogram, pyramid) ? std::move(image)
                                                                           : nullptr;
}

bool CusPanoPlus::BuildCurveOf(Enhanced& image) const {
    const Rect whole = image.Pixels().Bounds();
    const Rect inside =
        Columns() > kWidestWithoutBorders ? parameters_.borders.Inside(whole) : whole;
    const auto [low, high] = parameters_.stretch;
    // The setting decides only where the stretch is measured; the curve's histogram leaves the
    // borders out either way. If the stretch or the fit fails, the linear table below is used
    // instead.
    if (image.StretchPercentileWindow(low, high, parameters_.adjustWithBorder ? inside : whole)) {
        if (const auto mix = FitAutoCurve(BuildHistogram(image, inside).get())) {
            return image.BuildPowerMixLut(*mix, kDisplayLevels);
        }
    }
    image.ComputeRange();
    return image.BuildLinearLut(kDisplayLevels);
}

template <typename Operation>
bool CusPanoPlus::ForEachEnhanced(Operation operation) {
    // An empty slot counts as success, so an image without enhanced versions can still be turned.
    return std::ranges::all_of(enhanced_,
                               [&](const auto& image) { return !image || operation(*image); });
}

bool CusPanoPlus::Mirror() {
    return CusPano::Mirror() && ForEachEnhanced([](Enhanced& image) { return image.Mirror(); });
}

bool CusPanoPlus::Flip() {
    return CusPano::Flip() && ForEachEnhanced([](Enhanced& image) { return image.Flip(); });
}

bool CusPanoPlus::Rotate(int degrees, bool clockwise) {
    return CusPano::Rotate(degrees, clockwise) &&
           ForEachEnhanced([=](Enhanced& image) { return image.Rotate(degrees, clockwise); });
}

std::unique_ptr<CImgPano> CreatePanoImage(SImage& source, int32_t unitCode) {
    if (source.bits == 8) return MakeImage<CucPano>(source);
    if (source.bits == 32) return MakeImage<CunPano>(source);
    // The unit matters only from here on: 8 and 32 bits have one class each, whatever the unit.
    if (IsEnhancedPanoUnit(unitCode)) {
        return MakeImage<CusPanoPlus>(source, EnhancedPanoUnit{unitCode});
    }
    return MakeImage<CusPano>(source, unitCode);
}

}  // namespace odentra
