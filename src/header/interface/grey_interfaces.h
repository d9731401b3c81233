#pragma once

// The grey branch of the image interface. `DeviceImage` joins one of these with the pixels.

#include <cstdint>
#include <memory>

#include "header/interface/image.h"
#include "header/metadata/panoramic.h"

namespace odentra {

/// A grey image, shown through a grey LUT and a colour map.
class CImgNB : public CImg {
public:
    int GetSamplesPerPixel() const override { return kGreySamples; }

    /// A new LUT description of the kind that the class uses: here brightness and contrast only.
    virtual std::unique_ptr<CInfosLUTGray> CreateLutInfo();
    /// Creates the LUT description unless there is one.
    void EnsureLutInfo();

    /// Takes the other image's corners and the values of its LUT description.
    void CopyInfoFrom(const CImgNB& other);
    /// Writes the LUT, seen through the colour map, into the palette of an 8-bit DIB (or null).
    void ApplyColorPalette(Dib* dib) const;
};

/// A panoramic image, whose LUT description follows its processing mode.
class CImgPano : public CImgNB {
public:
    static constexpr int32_t kPlainUnitCode = 17;

    ~CImgPano() override;

    std::unique_ptr<CInfosLUTGray> CreateLutInfo() override;

    CInfosPanoProcess& ProcessingState() { return processingState_; }
    const CInfosPanoProcess& ProcessingState() const { return processingState_; }
    int32_t UnitCode() const { return unitCode_; }
    void SetUnitCode(int32_t code) { unitCode_ = code; }

private:
    CInfosPanoProcess processingState_;
    int32_t unitCode_ = kPlainUnitCode;
};

/// A computed-radiography image.
class CImgCR : public CImgNB {};

/// A plate as its scanner delivers it.
class CImgQUIL : public CImgCR {};

}  // namespace odentra
