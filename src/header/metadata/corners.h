#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/geometry.h"

namespace odentra {

/// The cut corners of an image. Each point is a pair of leg lengths, horizontal and vertical,
/// measured from its own corner, so turning the image only moves the points between corners.
struct CInfosCorners {
    /// Presence bits.
    static constexpr uint8_t kTopLeft = 8;
    static constexpr uint8_t kTopRight = 4;
    static constexpr uint8_t kBottomLeft = 2;
    static constexpr uint8_t kBottomRight = 1;

    Point topLeft{};
    Point topRight{};
    Point bottomLeft{};
    Point bottomRight{};

    void Reset() { *this = {}; }

    void SetTopLeft(int x, int y) { topLeft = {x, y}; }
    void SetTopRight(int x, int y) { topRight = {x, y}; }
    void SetBottomLeft(int x, int y) { bottomLeft = {x, y}; }
    void SetBottomRight(int x, int y) { bottomRight = {x, y}; }
    /// The bits of the corners whose x or y is not 0.
    uint8_t PresenceBits() const;

    /// Clockwise by 90, 180 or 270 degrees; any other angle changes nothing.
    void Rotate(int degrees);
    void MirrorLeftRight();
    void FlipTopBottom();

    /// The coordinates are x and y of top-left, top-right, bottom-left and bottom-right.
    void LoadFromStructure(std::span<const int32_t, 8> coordinates);
    std::array<int32_t, 8> Coordinates() const;

    bool operator==(const CInfosCorners&) const = default;
};

}  // namespace odentra
