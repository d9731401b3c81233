/*
 * Computes five fixed colour tables and looks grey levels up in them. The constructor fills the
 * tables once, and afterwards they are only read. MapToColors picks one by its number and copies a
 * colour for each entry of the caller's table. One palette object serves the whole process: it is
 * made at first use, handed out by reference and exchanged as a whole, so a reference must not be
 * kept across SetImgNBPalette.
 */
#include "primitives/palette.h"

#include <algorithm>
#include <utility>

#include "primitives/registry.h"

namespace odentra {
namespace {

constexpr int kWhite = 255;
constexpr int32_t kBlueTintSetting = 2;

// Clamping lets the formulas below run slightly over or under the range, such as 4 * 64 = 256 for
// full red. The entry is stored in the order blue, green, red.
PaletteEntry Rgb(int red, int green, int blue) {
    const auto channel = [](int value) {
        return static_cast<uint8_t>(std::clamp(value, 0, kWhite));
    };
    return {channel(blue), channel(green), channel(red)};
}

struct TintAnchor {
    int level;
    int blue;
    int red;
};

// Blue lies above green and red below it, most of all in the middle tones.
constexpr std::array<TintAnchor, 17> kTintAnchors{{{0, 1, 1},
                                                   {16, 21, 13},
                                                   {32, 41, 25},
                                                   {48, 62, 36},
                                                   {64, 82, 48},
                                                   {79, 100, 60},
                                                   {96, 117, 77},
                                                   {112, 132, 93},
                                                   {128, 148, 109},
                                                   {144, 164, 125},
                                                   {160, 180, 140},
                                                   {176, 196, 156},
                                                   {192, 208, 176},
                                                   {208, 220, 196},
                                                   {224, 232, 216},
                                                   {240, 244, 236},
                                                   {255, 255, 255}}};

// Adding half the width rounds to the nearest value, as the anchors never fall. Between levels 0
// and 16, i = 8 gives red 1 + 104 / 16 = 7, green 9 and blue 1 + 168 / 16 = 11.
PaletteEntry TintBetween(const TintAnchor& from, const TintAnchor& to, int i) {
    const int width = to.level - from.level;
    const auto blend = [&](int a, int b) {
        return a + ((b - a) * (i - from.level) + width / 2) / width;
    };
    return Rgb(blend(from.red, to.red), i < 128 ? i + 1 : i, blend(from.blue, to.blue));
}

// Black to red, to yellow, to blue-grey, to white.
PaletteEntry SpectrumAt(int i) {
    // The four pieces meet at 64, 128 and 192, where one channel has just reached its full value:
    // red, then green, then blue.
    if (i <= 64) return Rgb(4 * i, 0, i < 5 ? 1 : 0);
    if (i <= 128) return Rgb((16296 - 88 * (i - 65)) / 64, 4 * (i - 64), 0);
    if (i <= 192) {
        return Rgb((10584 - 168 * (i - 129)) / 64, (16256 - 128 * (i - 129)) / 64, 4 * (i - 128));
    }
    return Rgb(4 * (i - 192), (8320 + 128 * (i - 193)) / 64, kWhite);
}

// Black to red, to yellow, to white.
PaletteEntry HeatAt(int i) {
    if (i < 64) return Rgb(i, i / 2, std::max(i / 4, i / 2 - 6));
    // Red is full at 127 and green at 223. Blue sinks to 0 by 88 and returns after 192; in between
    // both of its terms are 0 or less, and Rgb cuts them to 0.
    return Rgb(64 + 191 * (i - 64) / 63, 32 + 223 * (i - 64) / 159,
               std::max(88 - i, 4 * (i - 192)));
}

std::unique_ptr<CImgNBPalette>& ProcessPalette() {
    static auto palette = std::make_unique<CImgNBPalette>();
    return palette;
}

}  // namespace

CImgNBPalette::CImgNBPalette() {
    for (int i = 0; i < kPaletteSize; ++i) grey_[i] = Rgb(i, i, i);
    InitPalette1();
    InitPalette2();
    InitPalette3();
    InitPalette4();
}

void CImgNBPalette::InitPalette1() {
    constexpr int kBlueLead = 16;
    // Below level 16 only blue is left, and level 255 becomes 239, 239, 255 rather than pure
    // white.
    for (int i = 0; i < kPaletteSize; ++i) blueGrey_[i] = Rgb(i - kBlueLead, i - kBlueLead, i);
}

void CImgNBPalette::InitPalette2() {
    for (size_t next = 1; next < kTintAnchors.size(); ++next) {
        const TintAnchor& from = kTintAnchors[next - 1];
        const TintAnchor& to = kTintAnchors[next];
        // Both ends are included, so an inner anchor is written twice, each time with its own
        // exact colours.
        for (int i = from.level; i <= to.level; ++i) blueTint_[i] = TintBetween(from, to, i);
    }
}

void CImgNBPalette::InitPalette3() {
    for (int i = 0; i < kPaletteSize; ++i) spectrum_[i] = SpectrumAt(i);
}

void CImgNBPalette::InitPalette4() {
    for (int i = 0; i < kPaletteSize; ++i) heat_[i] = HeatAt(i);
}

const CImgNBPalette::Palette& CImgNBPalette::PaletteOf(ColourMap map) const {
    switch (map) {
        case ColourMap::Spectrum: return spectrum_;
        case ColourMap::Heat: return heat_;
        case ColourMap::Blue: {
            const int32_t choice = ReadRegistryDword("BELVIX\\QZ\\BlueFilter", "Value", 0).value;
            return choice == kBlueTintSetting ? blueTint_ : blueGrey_;
        }
        // Takes Grey and also numbers outside the enumeration, which MapToColors casts without a
        // check.
        default: return grey_;
    }
}

int CImgNBPalette::MapToColors(std::span<const uint8_t> lut, int kind,
                               std::span<PaletteEntry> colours) const {
    const Palette& palette = PaletteOf(static_cast<ColourMap>(kind));
    // The shorter span decides; colours beyond it keep what they had.
    const size_t count = std::min(lut.size(), colours.size());
    for (size_t i = 0; i < count; ++i) colours[i] = palette[lut[i]];
    return static_cast<int>(count);
}

const CImgNBPalette& GetImgNBPalette() { return *ProcessPalette(); }

void SetImgNBPalette(std::unique_ptr<CImgNBPalette> palette) {
    // The pointer must never be null, because GetImgNBPalette dereferences it without a test.
    ProcessPalette() = palette ? std::move(palette) : std::make_unique<CImgNBPalette>();
}

}  // namespace odentra
