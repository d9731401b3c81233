/*
 * Keeps the cut corners of an image in step with it as it is turned or mirrored, and converts them
 * to and from a flat list of eight coordinates. Turns are built from one quarter-turn step and the
 * two mirror operations.
 */
#include "header/metadata/corners.h"

#include <utility>

namespace odentra {
namespace {

Point Exchanged(Point legs) { return {legs.y, legs.x}; }

int BitIfCut(Point legs, uint8_t bit) { return legs == Point{} ? 0 : bit; }

}  // namespace

uint8_t CInfosCorners::PresenceBits() const {
    return static_cast<uint8_t>(BitIfCut(topLeft, kTopLeft) | BitIfCut(topRight, kTopRight) |
                                BitIfCut(bottomLeft, kBottomLeft) |
                                BitIfCut(bottomRight, kBottomRight));
}

// 270 degrees runs both blocks, a quarter turn and then a half turn. Example: top-left legs (10,
// 20) become top-right legs (20, 10) at 90 degrees, and end at the bottom left, still (20, 10), at
// 270.
void CInfosCorners::Rotate(int degrees) {
    if (degrees == 90 || degrees == 270) {
        *this = {.topLeft = Exchanged(bottomLeft),
                 .topRight = Exchanged(topLeft),
                 .bottomLeft = Exchanged(bottomRight),
                 .bottomRight = Exchanged(topRight)};
    }
    // Mirroring both ways is a half turn; the legs keep their axes, so nothing is exchanged.
    if (degrees == 180 || degrees == 270) {
        MirrorLeftRight();
        FlipTopBottom();
    }
}

void CInfosCorners::MirrorLeftRight() {
    std::swap(topLeft, topRight);
    std::swap(bottomLeft, bottomRight);
}

void CInfosCorners::FlipTopBottom() {
    std::swap(topLeft, bottomLeft);
    std::swap(topRight, bottomRight);
}

void CInfosCorners::LoadFromStructure(std::span<const int32_t, 8> coordinates) {
    SetTopLeft(coordinates[0], coordinates[1]);
    SetTopRight(coordinates[2], coordinates[3]);
    SetBottomLeft(coordinates[4], coordinates[5]);
    SetBottomRight(coordinates[6], coordinates[7]);
}

std::array<int32_t, 8> CInfosCorners::Coordinates() const {
    return {topLeft.x,    topLeft.y,    topRight.x,    topRight.y,
            bottomLeft.x, bottomLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace odentra
