/*
 * Shows the pixels under a disc with their own levels stretched over the display's range. The
 * constructor works out the disc's half-widths row by row once; a draw clips them to the image,
 * counts the pixels beneath and ramps the occupied levels onto display bytes. The histogram is a
 * member that a draw clears and refills, so draws on one object must not overlap.
 */
#include "primitives/images/high_light.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/bitmap_view.h"
#include "platform/numbers.h"
#include "primitives/containers/lut.h"

namespace odentra {
namespace {

// One stray pixel at either end does not set the disc's window.
constexpr uint32_t kPixelsAtEachEnd = 2;

// The disc's rows inside `bounds`, each as a rectangle one pixel high.
std::vector<Rect> Chords(std::span<const uint32_t> profile, Point centre, const Rect& bounds) {
    std::vector<Rect> chords;
    int64_t y = centre.y - std::ssize(profile) / 2;
    // A signed 64-bit `half` keeps the subtraction below from wrapping as unsigned; `Saturate`
    // then brings far-off edges back into `int`.
    for (const int64_t half : profile) {
        const Rect chord{Saturate<int>(centre.x - half), Saturate<int>(y),
                         Saturate<int>(centre.x + half), Saturate<int>(y + 1)};
        if (const Rect inside = Intersect(chord, bounds); !inside.IsEmpty()) {
            chords.push_back(inside);
        }
        ++y;
    }
    return chords;
}

// Walks in from each end until two pixels are counted: bins 1, 0, 3, 5, 1 give levels 2 to 3.
// Without pixels both ends meet at the top bin. `bins` must not be empty.
LevelWindow OccupiedLevels(std::span<const uint32_t> bins) {
    uint32_t low = 0;
    auto high = static_cast<uint32_t>(bins.size() - 1);
    for (uint32_t sum = bins[low]; sum < kPixelsAtEachEnd && low < high;) sum += bins[++low];
    for (uint32_t sum = bins[high]; sum < kPixelsAtEachEnd && high > low;) sum += bins[--high];
    return {low, high};
}

}  // namespace

template <typename T>
CTHighLight<T>::CTHighLight(int radius, int bits)
    : histogram_(bits), profile_(BuildDiscProfile(radius)) {}

template <typename T>
CTVector<uint32_t> CTHighLight<T>::BuildDiscProfile(int radius) {
    const int64_t r = std::max(radius, 0);
    auto profile = CTVector<uint32_t>::Create(2 * r);
    int64_t offset = -r;
    for (uint32_t& half : profile.Elements()) {
        // Radius 3 has offsets -3 to 2 and gives 0, 2, 2, 3, 2, 2; the first row has no width.
        half = static_cast<uint32_t>(std::sqrt(r * r - offset * offset));
        ++offset;
    }
    return profile;
}

template <typename T>
void CTHighLight<T>::Draw(const CTMatrix<T>& pixels, Point centre, ImageView<uint8_t> display) {
    if (!IsUsable()) return;
    const auto chords = Chords(profile_.Elements(), centre, pixels.Bounds());
    const auto under = [&pixels](const Rect& chord) {
        return pixels[chord.top].subspan(chord.left, chord.Width());
    };
    histogram_.ZeroBins();
    for (const Rect& chord : chords) histogram_.Add(under(chord));

    const LinearRamp stretch{histogram_.LevelCount(), kPaletteSize,
                             OccupiedLevels(histogram_.Bins().Elements())};
    // The ramp depends on the complete histogram, hence a second pass.
    for (const Rect& chord : chords) {
        uint8_t* out = display.Row(chord.top) + chord.left;
        for (const T pixel : under(chord)) *out++ = static_cast<uint8_t>(stretch(pixel));
    }
}

template class CTHighLight<uint8_t>;
template class CTHighLight<uint16_t>;
template class CTHighLight<uint32_t>;

}  // namespace odentra
