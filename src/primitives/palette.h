#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/bitmap_view.h"

namespace odentra {

/// The colour maps that an image record can ask for. Any other number shows grey.
enum class ColourMap : int32_t { Grey = 0, Spectrum = 1, Heat = 2, Blue = 3 };

/// The fixed palettes through which grey images are shown.
class CImgNBPalette {
public:
    CImgNBPalette();
    virtual ~CImgNBPalette() = default;

    /// Looks each grey level of `lut` up in the palette of colour map `kind` (a `ColourMap`), and
    /// answers how many colours it wrote: 256 for a whole table and the palette of an 8-bit DIB.
    /// Which of the two blue palettes is meant is a setting, read at every call.
    virtual int MapToColors(std::span<const uint8_t> lut, int kind,
                            std::span<PaletteEntry> colours) const;

private:
    using Palette = std::array<PaletteEntry, kPaletteSize>;

    void InitPalette1();
    void InitPalette2();
    void InitPalette3();
    void InitPalette4();
    const Palette& PaletteOf(ColourMap map) const;

    Palette grey_;
    Palette blueGrey_;
    Palette blueTint_;
    Palette spectrum_;
    Palette heat_;
};

/// The palettes of this process.
const CImgNBPalette& GetImgNBPalette();

/// Replaces them, and deletes the ones before. Null brings the standard ones back.
void SetImgNBPalette(std::unique_ptr<CImgNBPalette> palette);

}  // namespace odentra
