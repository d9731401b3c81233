#pragma once

#include "header/interface/image.h"
#include "primitives/dib.h"
#include "records/display_settings.h"

namespace odentra {

/// A camera picture or colour scan, held as a 24-bit DIB. It has no filters and no LUT.
class CImgLEADColor : public CImg {
public:
    /// Copies a record of three 8-bit samples per pixel; false for any other.
    bool LoadSImage(const SImage& source);

    /// Replaces `dib` by a copy of the picture.
    bool MakeDisplayDib(UniqueDib& dib, CTVector<uint32_t>* histogram = nullptr) const override;
    bool ExportToSImage(SImage& target) const override;
    bool ExportResized(SImage& target, double factor) const override;
    bool Mirror() override;
    /// Always turns clockwise; false for an angle that is no multiple of a quarter turn.
    bool Rotate(int degrees, bool clockwise) override;

    int GetHeight() const override { return dib_ ? dib_->biHeight : 0; }
    int GetWidth() const override { return dib_ ? dib_->biWidth : 0; }
    int GetBitsPerSample() const override { return dib_ ? kSampleBits : 0; }
    int GetSamplesPerPixel() const override { return dib_ ? kColourSamples : 0; }

    SColorAdjustment& ColorAdjustment() { return adjustment_; }
    const SColorAdjustment& ColorAdjustment() const { return adjustment_; }

private:
    static constexpr int kSampleBits = 8;

    bool Replace(UniqueDib dib);

    SColorAdjustment adjustment_;
    UniqueDib dib_;
};

}  // namespace odentra
