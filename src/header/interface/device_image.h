#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "header/interface/grey_interfaces.h"
#include "primitives/images/grey_image.h"
#include "primitives/kernels/neighbourhood.h"

namespace odentra {

/// The base of the engine's device classes: pixels (`Typed`, a `CTImgNB` or a template derived from
/// it) behind a grey `Interface`. It forwards everything that all devices do alike, so a device
/// class states only what is its own:
///
///     class Thumbnail : public DeviceImage<CTImgNB<uint8_t>, CImgNB> {
///     public:
///         using DeviceImage::DeviceImage;
///         void ComputeRange() override { SetFullWindow(); }
///     };
///
/// Build one with `MakeImage`. Where both bases have an operation of one name, the name means the
/// interface's here, and `TypedPart` reaches the other. One `GetResults` overrides both.
template <typename Typed, typename Interface>
class DeviceImage : public Typed, public Interface {
public:
    using Pixel = typename Typed::Pixel;

    DeviceImage(int rows, int columns) : Typed(rows, columns) { this->EnsureLutInfo(); }
    /// Takes the pixels of `source` over.
    explicit DeviceImage(SImage& source) : Typed(source) { this->EnsureLutInfo(); }
    explicit DeviceImage(const Typed& pixels) : Typed(pixels) { this->EnsureLutInfo(); }

    /// Only the typed part is copied or assigned; `CopyInfoFrom` brings corners and LUT
    /// description.
    DeviceImage(const DeviceImage& other) : DeviceImage(other.TypedPart()) {}
    DeviceImage& operator=(const DeviceImage& other) {
        TypedPart() = other.TypedPart();
        return *this;
    }

    Typed& TypedPart() { return *this; }
    const Typed& TypedPart() const { return *this; }

    bool MakeDisplayDib(UniqueDib& dib, CTVector<uint32_t>* histogram = nullptr) const override {
        return this->ToDib(dib, histogram);
    }
    ExposureResults GetResults() override { return Typed::GetResults(); }

    bool ExportToSImage(SImage& target) const override { return Typed::ExportToSImage(target); }
    bool ExportResized(SImage& target, double factor) const override {
        const auto resized = this->Resize(factor);
        if (!resized) return false;
        if constexpr (kIsEightBit) {
            return resized->ExportToSImage(target);
        } else {
            const auto bytes = resized->To8Bit();
            return bytes && bytes->ExportToSImage(target);
        }
    }

    bool SetHighLight(int radius, int histogramBits) override {
        return Typed::SetHighLight(radius, histogramBits);
    }
    bool DrawHighLight(Point centre, Dib& dib) override {
        return this->ApplyHighLight(centre, dib);
    }

    bool Mirror() override {
        if (!Typed::Mirror()) return false;
        this->FlipCorners(true);
        return true;
    }
    bool Flip() override {
        if (!Typed::Flip()) return false;
        this->FlipCorners(false);
        return true;
    }
    bool Rotate(int degrees, bool clockwise) override {
        if (!Typed::Rotate(degrees, clockwise)) return false;
        this->RotateCorners(degrees, clockwise);
        return true;
    }

    bool Erode(const StructuringElement& element) override { return this->ErodeInPlace(element); }
    bool Dilate(const StructuringElement& element) override { return this->DilateInPlace(element); }
    bool Close(const StructuringElement& element) override { return this->CloseInPlace(element); }
    bool Open(const StructuringElement& element) override { return this->OpenInPlace(element); }
    bool TopHat(const StructuringElement& element) override { return this->TopHatInPlace(element); }
    bool BottomHat(const StructuringElement& element) override {
        return this->BottomHatInPlace(element);
    }
    bool TopHatContrast(const StructuringElement& element) override {
        return this->TopHatContrastInPlace(element);
    }

    using Interface::Convolve;

    /// A deep image gets minimum 0 and the top level as its maximum; its range stays.
    bool Emboss() override {
        if constexpr (kIsEightBit) {
            return this->RunKernel(Emboss8);
        } else {
            CTImgNB<Pixel> relief{this->Rows(), this->Columns()};
            if (!Typed::Emboss(relief)) return false;
            this->Pixels() = std::move(relief.Pixels());
            this->SetWindowBounds({0, this->MaxLevel()});
            return true;
        }
    }

    int GetHeight() const override { return this->Rows(); }
    int GetWidth() const override { return this->Columns(); }
    int GetBitsPerSample() const override { return this->Bits(); }

private:
    static constexpr bool kIsEightBit = std::is_same_v<Pixel, uint8_t>;
};

/// The base of the panoramic device classes, the only ones that offer the two linear filters.
template <typename Typed>
class PanoDeviceImage : public DeviceImage<Typed, CImgPano> {
public:
    using DeviceImage<Typed, CImgPano>::DeviceImage;

    /// A copy keeps the unit code.
    PanoDeviceImage(const PanoDeviceImage& other) : DeviceImage<Typed, CImgPano>(other) {
        this->SetUnitCode(other.UnitCode());
    }
    PanoDeviceImage& operator=(const PanoDeviceImage&) = default;

    bool GaussianFilter(const GaussianBand& band) override {
        return this->TakeOver(this->GaussianFiltered(band));
    }
    bool Convolve(const CTFilter<double>& kernel) override {
        return Typed::Convolve(kernel, BorderMode::Zero);
    }
};

/// Answers `work(typed)` with the typed part of a device image, as a `Typed` of whichever pixel
/// type it has; false for an image without one.
template <template <typename> class Typed = CTImgNB, typename Work>
bool WithTypedPart(CImg& image, Work work) {
    if (auto* typed = dynamic_cast<Typed<uint8_t>*>(&image)) return work(*typed);
    if (auto* typed = dynamic_cast<Typed<uint16_t>*>(&image)) return work(*typed);
    if (auto* typed = dynamic_cast<Typed<uint32_t>*>(&image)) return work(*typed);
    return false;
}

}  // namespace odentra
