#pragma once

#include <array>
#include <memory>

#include "engine/devices/pano/pano_images.h"
#include "engine/devices/pano/unit_parameters.h"

namespace odentra {

/// The image of an enhanced unit. Building its tables also makes two enhanced images, once, which
/// modes 1 and 2 show in its place. A copy starts without them.
class CusPanoPlus : public CusPano {
public:
    explicit CusPanoPlus(SImage& source, EnhancedPanoUnit unit = EnhancedPanoUnit::Plus)
        : CusPano{source, static_cast<int32_t>(unit)} {}
    CusPanoPlus(const CusPanoPlus& other) : CusPano{other} {}

    void LoadParameters() { parameters_ = ReadPanoUnitParameters(EnhancedPanoUnit{UnitCode()}); }

    /// Makes the first enhanced image, and this image's own table.
    bool BuildPowerMixLut(const PowerMix& mix, int outputLevels) override;
    /// Makes the second enhanced image, and no table.
    bool BuildPowerLut(const PowerMix& mix, int outputLevels, double gain) override;
    /// The enhanced image of the mode, or else this one, through its automatic curve.
    bool ApplyStoredLut(CTImgNB<uint8_t>& destination, int mode) const override;

    bool Mirror() override;
    bool Flip() override;
    bool Rotate(int degrees, bool clockwise) override;

private:
    using Enhanced = CTImgPano<uint16_t>;

    bool RunPass(size_t pass);
    std::unique_ptr<Enhanced> Enhanced12(const LensPyramid& pyramid) const;
    bool BuildCurveOf(Enhanced& image) const;

    template <typename Operation>
    bool ForEachEnhanced(Operation operation);

    std::array<std::unique_ptr<Enhanced>, PanoUnitParameters::kPassCount> enhanced_;
    PanoUnitParameters parameters_;
};

/// The other units differ in their settings alone.
template <EnhancedPanoUnit kUnit>
class PanoUnitImage final : public CusPanoPlus {
public:
    explicit PanoUnitImage(SImage& source) : CusPanoPlus{source, kUnit} {}
};

using CusPanoQ3275E = PanoUnitImage<EnhancedPanoUnit::Q3275E>;
using CusPanoQ6481H = PanoUnitImage<EnhancedPanoUnit::Q6481H>;
using CusPanoZT4627 = PanoUnitImage<EnhancedPanoUnit::ZT4627>;
using CusPanoZT5748 = PanoUnitImage<EnhancedPanoUnit::ZT5748>;
using CusPanoZT5748Select = PanoUnitImage<EnhancedPanoUnit::ZT5748Select>;

/// The panoramic image for the source's depth and the unit, which takes the pixels over. Null
/// unless the source is grey.
std::unique_ptr<CImgPano> CreatePanoImage(SImage& source, int32_t unitCode);

}  // namespace odentra
