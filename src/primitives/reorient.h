#pragma once

// The one routine behind every mirror, flip and quarter turn.

#include <optional>
#include <type_traits>

#include "primitives/image_view.h"

namespace odentra {

/// As seen on the screen. The turns are clockwise.
enum class Reorientation {
    Mirror,  ///< left and right change places
    Flip,    ///< top and bottom change places
    Turn90,
    Turn180,
    Turn270,
};

/// The turn by 90, 180 or 270 degrees; none for any other angle.
std::optional<Reorientation> TurnBy(int degrees);

constexpr bool ExchangesAxes(Reorientation how) {
    return how == Reorientation::Turn90 || how == Reorientation::Turn270;
}

constexpr Size ReorientedSize(Size size, Reorientation how) {
    return ExchangesAxes(how) ? Size{size.height, size.width} : size;
}

/// False unless `target` has the reoriented size of `source`. The two must not overlap.
/// For 8-, 16- and 32-bit samples and `ColourPixel`.
template <typename T>
bool Reorient(ImageView<const std::type_identity_t<T>> source, ImageView<T> target,
              Reorientation how);

}  // namespace odentra
