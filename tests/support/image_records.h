#pragma once

// Image records made in memory, and the pictures that the engine makes of them.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/entry_points.h"

namespace odentra::test {

using LevelAt = std::function<uint32_t(int x, int y)>;

SImage MakeGreyPixels(int width, int height, int bits, const LevelAt& level);

/// One full grey image with a neutral LUT and no filter.
ImageRecords MakeRecord(ImageType type, int width, int height, int bits, const LevelAt& level);

/// Switches the filter on with that kind, or off for 0.
void SetFilterKind(SMOXImage& record, int kind);

/// The bytes of an 8-bit display bitmap, before its palette, from the top-left corner.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> levels;

    bool IsEmpty() const { return levels.empty(); }
    int At(int x, int y) const { return levels.at(y * width + x); }
    Picture Mirrored() const;
    Picture TurnedClockwise() const;
    bool operator==(const Picture&) const = default;
};

/// What `MOX_ConvertToHGlobal` gives; empty when that is nothing.
Picture PictureOf(ImageRecords& records);

}  // namespace odentra::test
