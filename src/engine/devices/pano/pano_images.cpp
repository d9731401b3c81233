/*
 * Sharpens the 8-bit panoramic image and derives the display window of the 16-bit one.
 * Construction, copying and ComputeRange all end in TrimWindow, which walks the histogram inwards
 * from both ends.
 */
#include "engine/devices/pano/pano_images.h"

#include "primitives/containers/histogram.h"
#include "primitives/kernels/enhance8.h"

namespace odentra {

bool CucPano::Enhance(int level) {
    return RunKernel([=](ConstGrey8 source, Grey8 destination) {
        return EnhanceUnsharp8(source, destination, level);
    });
}

CusPano::CusPano(SImage& source, int32_t unitCode) : PanoDeviceImage{source} {
    SetUnitCode(unitCode);
    // An override in a derived class is not reached from here, so such a class has to set its own
    // window once it is constructed.
    CusPano::ComputeRange();
}

CusPano::CusPano(const CusPano& other) : PanoDeviceImage{other} { CusPano::ComputeRange(); }

void CusPano::ComputeRange() {
    constexpr int kOneInAThousand = 1000;
    TrimWindow(Pixels().Bounds(), kOneInAThousand);
}

void CusPano::TrimWindow(const Rect& region, int share) {
    CTHistogram<uint16_t> histogram{region, Bits()};
    if (!histogram.FillRoi(Pixels())) return;
    // Rounded to the nearest: 1,500,600 pixels at one in 1000 allow 1501. The count is that of the
    // whole image, even when the region is smaller.
    const int64_t outside = (int64_t{Rows()} * Columns() + share / 2) / share;

    LevelWindow window = Window();
    int64_t darker = 0;
    // With 1500 allowed and 1000, 400 and 300 pixels in the first bins, the sum passes the limit
    // at level 2. That becomes the low end, with 1400 pixels below it.
    for (uint32_t level = 0; level <= MaxLevel() && darker <= outside; ++level) {
        darker += histogram[level];
        if (darker > outside) window.low = level;
    }
    int64_t brighter = 0;
    // Stops above 0 because the counter is unsigned and would wrap below it.
    for (uint32_t level = MaxLevel(); level > 0 && brighter <= outside; --level) {
        brighter += histogram[level];
        if (brighter > outside) window.high = level;
    }
    SetWindow(window);
}

}  // namespace odentra
