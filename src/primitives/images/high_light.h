#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "primitives/containers/histogram.h"
#include "primitives/containers/matrix.h"
#include "primitives/containers/vector.h"
#include "primitives/image_view.h"

namespace odentra {

/// A disc that shows the pixels under it with their own levels stretched from black to white.
template <typename T>
class CTHighLight {
public:
    /// `bits` is the depth of the disc's histogram; 0 stands for the depth of `T`.
    CTHighLight(int radius, int bits);

    /// False for a radius below 1, and for a histogram or profile that cannot be stored.
    bool IsUsable() const { return !profile_.IsEmpty() && histogram_.LevelCount() > 0; }

    /// For each of the disc's 2 x `radius` rows, half its chord, rounded down.
    static CTVector<uint32_t> BuildDiscProfile(int radius);

    /// Draws what the disc covers of `pixels` into `display`, which has their size.
    void Draw(const CTMatrix<T>& pixels, Point centre, ImageView<uint8_t> display);

private:
    CTHistogram<T> histogram_;
    CTVector<uint32_t> profile_;
};

extern template class CTHighLight<uint8_t>;
extern template class CTHighLight<uint16_t>;
extern template class CTHighLight<uint32_t>;

}  // namespace odentra
