#include "primitives/reorient.h"

#include <algorithm>

#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

template <typename T>
ODENTRA_HOT_LOOP void ReverseRows(ImageView<const T> source, ImageView<T> target) {
    for (int y = 0; y < source.height; ++y) {
        std::reverse_copy(source.Row(y), source.Row(y) + source.width, target.Row(y));
    }
}

// In bands of source rows, few enough for the cache to keep a line of each while we go down them.
template <typename T>
void Transpose(ImageView<const T> source, ImageView<T> target) {
    constexpr int kBandHeight = 64;
    for (int top = 0; top < source.height; top += kBandHeight) {
        const int bottom = std::min(top + kBandHeight, source.height);
        for (int x = 0; x < source.width; ++x) {
            T* row = target.Row(x);
            for (int y = top; y < bottom; ++y) row[y] = source.Row(y)[x];
        }
    }
}

}  // namespace

std::optional<Reorientation> TurnBy(int degrees) {
    switch (degrees) {
        case 90: return Reorientation::Turn90;
        case 180: return Reorientation::Turn180;
        case 270: return Reorientation::Turn270;
        default: return std::nullopt;
    }
}

template <typename T>
bool Reorient(ImageView<const std::type_identity_t<T>> source, ImageView<T> target,
              Reorientation how) {
    if (target.Extent() != ReorientedSize(source.Extent(), how)) return false;
    switch (how) {
        case Reorientation::Mirror: ReverseRows(source, target); break;
        case Reorientation::Flip: CopyRows(source.UpsideDown(), target); break;
        case Reorientation::Turn90: Transpose(source.UpsideDown(), target); break;
        case Reorientation::Turn180: ReverseRows(source.UpsideDown(), target); break;
        case Reorientation::Turn270: Transpose(source, target.UpsideDown()); break;
    }
    return true;
}

template bool Reorient(ImageView<const uint8_t>, ImageView<uint8_t>, Reorientation);
template bool Reorient(ImageView<const uint16_t>, ImageView<uint16_t>, Reorientation);
template bool Reorient(ImageView<const uint32_t>, ImageView<uint32_t>, Reorientation);
template bool Reorient(ImageView<const ColourPixel>, ImageView<ColourPixel>, Reorientation);

}  // namespace odentra
