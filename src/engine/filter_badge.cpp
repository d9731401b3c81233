/*
 * Draws a small picture over a displayed X-ray image to show that a filter or processing is in
 * force. The record's filter settings choose a badge unless the caller brings a bitmap; the
 * picture is then sized and placed relative to the display and stretched onto the device context.
 * There are two ways to place it, one scaling with the image and one with the display, and the
 * image size decides between them.
 */
#include <algorithm>
#include <optional>

#include "engine/badge_pictures.h"
#include "engine/entry_points.h"
#include "engine/filter_kind.h"
#include "engine/unit_codes.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

// From this image size on, a badge scales with the image. On a smaller one that would cover too
// much, so it takes a share of the display's shorter side.
constexpr Size kLargeImage{680, 920};
constexpr double kBadgeShare = 0.04;
constexpr double kPositionShare = 0.0007;

// A kind without a number of its own gives nothing, so an image with several filters can be
// filtered and yet show no badge.
std::optional<Badge> NumberedBadge(FilterKind applied) {
    switch (applied) {
        case FilterKind::Enhance: return Badge::Filter1;
        case FilterKind::CephBone: return Badge::Filter2;
        case FilterKind::CephEdgesOld:
        case FilterKind::CephEdges: return Badge::Filter3;
        default: return std::nullopt;
    }
}

// Some images are processed although their filter is off.
bool IsProcessedAnyway(const SMOXImage& record) {
    switch (record.imageType) {
        case ImageType::Panoramic:
            return IsEnhancedPanoUnit(record.deviceSubType) && record.panoProcessingMode != 0;
        case ImageType::CRIntraOral:
        case ImageType::CRCephalometric: return record.crProcessingSwitch;
        case ImageType::CRPanoramic: return record.crProcessingSwitch || record.crModeValue != 0;
        default: return false;
    }
}

std::optional<Badge> ChooseBadge(const SMOXImage& record) {
    const bool hasSeveralFilters =
        record.imageType == ImageType::CRCephalometric ||
        (record.imageType == ImageType::Cephalometric && HasCephLensFilters(record.deviceSubType));
    // This result is final: it does not fall back to the general badge when the kind has no
    // number. With the filter off, such an image still goes on to `IsProcessedAnyway`.
    if (record.filterEnabled && hasSeveralFilters) {
        return NumberedBadge(FilterKind{record.appliedFilterKind});
    }
    if (record.filterEnabled || IsProcessedAnyway(record)) return Badge::Filter;
    return std::nullopt;
}

// With an extent of 1000, -30 becomes 970. A position of -1200 would lie before the near edge and
// becomes 0.
int FromNearEdge(int position, int extent) {
    return position < 0 ? std::max(position + extent, 0) : position;
}

// The product is formed in 64 bits, as two large ints could overflow. A value of 100 in an image
// 2000 wide, on a display 500 wide, gives 25. `from` must not be 0.
int Scaled(int value, int to, int from) { return Saturate<int>(int64_t{value} * to / from); }

// Both placements are relative to the display's top-left corner.

Rect PlaceWithImage(Size badge, Point position, Size image, Size display) {
    return Rect::At({Scaled(position.x, display.width, image.width),
                     Scaled(position.y, display.height, image.height)},
                    {Scaled(badge.width, display.width, image.width),
                     Scaled(badge.height, display.height, image.height)});
}

// On a display of 1000 by 800 the shorter side is 800, so a badge of 64 by 32 gets a height of 32
// and keeps its width of 64. On 800 by 1000 its width is 32 and its height 16.
Rect PlaceWithDisplay(Size badge, Point position, Size display) {
    const double side = std::min(display.width, display.height);
    const int length = RoundHalfUp(kBadgeShare * side);
    const Size size = display.width < display.height
                          ? Size{length, Scaled(badge.height, length, badge.width)}
                          : Size{Scaled(badge.width, length, badge.height), length};
    return Rect::At({Saturate<int>(position.x * side * kPositionShare),
                     Saturate<int>(position.y * side * kPositionShare)},
                    size);
}

}  // namespace

bool MOX_DisplayLogo(const SMOXImage& record, DeviceContext& dc, const Rect& display,
                     Point position, bool suppress, const BitmapView* bitmap) {
    const Size image{record.image.width, record.image.height};
    if (record.state != ImageState::Full || suppress || image.IsEmpty()) return false;

    UniqueDib picture;
    if (bitmap != nullptr) {
        picture = DibFromBitmap(*bitmap);
    } else if (const auto badge = ChooseBadge(record)) {
        picture = DrawBadge(*badge);
    }
    const auto size = DibGetSize(picture.get());
    if (!size) return false;

    // Negative positions count from the image's far edge, so they are resolved in image pixels
    // before either placement scales them.
    position = {FromNearEdge(position.x, image.width), FromNearEdge(position.y, image.height)};
    // Both sides must reach the limit: an image of 2000 by 900 is not large.
    const bool large = image.width >= kLargeImage.width && image.height >= kLargeImage.height;
    const Rect place = bitmap != nullptr || large
                           ? PlaceWithImage(*size, position, image, display.Extent())
                           : PlaceWithDisplay(*size, position, display.Extent());
    dc.StretchBitmap(Rect::At({display.left + place.left, display.top + place.top}, place.Extent()),
                     DibView(*picture));
    return true;
}

}  // namespace odentra
