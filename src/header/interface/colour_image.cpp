/*
 * Holds a colour picture as a DIB and converts it from and to image records. DIB pixels run blue,
 * green, red and record pixels red, green, blue, so loading and resized export exchange the outer
 * two. Loading, mirroring and rotating build a new DIB first, and a failure leaves the old picture
 * in place.
 */
#include "header/interface/colour_image.h"

#include <utility>

#include "primitives/images/level_map.h"

namespace odentra {
namespace {

using Plane = CTImgNB<uint8_t>;

// Copies one channel into a plane of its own, because `Resize` works on single-sample images. Null
// for an empty picture.
std::unique_ptr<Plane> ResizedChannel(ImageView<const ColourPixel> picture, int channel,
                                      double factor) {
    Plane plane{picture.height, picture.width};
    if (!plane.HasPixels()) return nullptr;
    MapLevels(picture, plane.View(),
              [channel](const ColourPixel& pixel) { return pixel[channel]; });
    return plane.Resize(factor);
}

}  // namespace

bool CImgLEADColor::LoadSImage(const SImage& source) {
    if (!source.HasPixels() || source.samples != kColourSamples || source.bits != kSampleBits) {
        return false;
    }
    if (!Replace(DibCreate(source.width, source.height, kColourDibBits))) return false;
    CopyExchangingRedAndBlue(source.View<ColourPixel>(), DibRows<ColourPixel>(*dib_));
    return true;
}

bool CImgLEADColor::MakeDisplayDib(UniqueDib& dib, CTVector<uint32_t>* /*histogram*/) const {
    if (!dib_) return false;
    // The caller's earlier DIB is given up even if the duplication fails and leaves null.
    dib = DibDuplicate(dib_.get());
    return dib != nullptr;
}

bool CImgLEADColor::ExportToSImage(SImage& target) const {
    return !target.pixels && DibToSImage(dib_.get(), target);
}

bool CImgLEADColor::ExportResized(SImage& target, double factor) const {
    if (target.pixels || !dib_) return false;
    const auto picture = DibRows<ColourPixel>(std::as_const(*dib_));
    const auto blue = ResizedChannel(picture, 0, factor);
    const auto green = ResizedChannel(picture, 1, factor);
    const auto red = ResizedChannel(picture, 2, factor);
    if (!blue || !green || !red) return false;

    const auto result = SImageCreate(red->Columns(), red->Rows(), kColourSamples, kSampleBits);
    if (!result) return false;
    const auto pixels = result->pixels.As<ColourPixel>();
    for (size_t i = 0; i < pixels.size(); ++i) {
        // A DIB pixel of {10, 20, 30} is blue 10, green 20, red 30 and is written as {30, 20, 10}.
        pixels[i] = {red->Pixels().Data()[i], green->Pixels().Data()[i], blue->Pixels().Data()[i]};
    }
    // Assigned last, so a failed export leaves `target` untouched.
    target = std::move(*result);
    return true;
}

bool CImgLEADColor::Mirror() { return Replace(DibMirror(dib_.get())); }

bool CImgLEADColor::Rotate(int degrees, bool /*clockwise*/) {
    return Replace(DibRotate(dib_.get(), degrees));
}

// Callers build `dib` from the old picture, which is released only here, after the null check.
bool CImgLEADColor::Replace(UniqueDib dib) {
    if (!dib) return false;
    dib_ = std::move(dib);
    return true;
}

}  // namespace odentra
