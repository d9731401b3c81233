#pragma once

#include "engine/devices/cr/cr_filter.h"
#include "engine/devices/pano/pano_images.h"

namespace odentra {

/// A panoramic plate. It starts with the window of a `CusPano`; later ones leave out the rim.
class CusCRPano final : public CusPano {
public:
    /// The kinds of `ApplyCRFilter`. Any other number sharpens too.
    static constexpr int kContrast = 1;
    static constexpr int kSharpness = 2;
    /// The pixels at each edge that say nothing about the exposure.
    static constexpr int kRim = 50;

    explicit CusCRPano(SImage& source) : CusPano{source} {}
    CusCRPano(const CusCRPano& other) : CusPano{other} {}

    void ComputeRange() override {
        constexpr int kOneIn800 = 800;
        TrimWindow(Pixels().Bounds().Inflated(-kRim), kOneIn800);
    }

    bool LoadFilterParameters(int kind) { return FilterOf(kind).LoadParameters(); }

    /// For 12 bits only.
    bool ApplyCRFilter(CTImgNB<uint16_t>& destination, int kind) override {
        return FilterOf(kind).Apply(*this, destination);
    }

private:
    CRFilter& FilterOf(int kind) { return kind == kContrast ? contrast_ : sharpness_; }

    CRFilter contrast_ = CRFilter::PanoContrast();
    CRFilter sharpness_ = CRFilter::PanoSharpness();
};

}  // namespace odentra
