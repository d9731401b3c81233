#include "primitives/resample.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace odentra {
namespace {

// The two tables give the source position of each target position. Both walk a straight line from
// corner to corner in integers, along its longer axis.

std::vector<int> ReductionTable(int targetCount, int sourceCount) {
    std::vector<int> table{0};
    int64_t error = 2 * int64_t{targetCount - 1} - (sourceCount - 1);
    for (int position = 1; position < sourceCount; ++position) {
        if (error >= 0) {
            table.push_back(position);
            error -= 2 * int64_t{sourceCount - 1};
        }
        error += 2 * int64_t{targetCount - 1};
    }
    return table;
}

std::vector<int> EnlargementTable(int targetCount, int sourceCount) {
    std::vector<int> table(targetCount);
    int64_t error = 2 * int64_t{sourceCount - 1} - (targetCount - 1);
    for (int i = 1; i < targetCount; ++i) {
        table[i] = table[i - 1];
        if (error >= 0) {
            ++table[i];
            error -= 2 * int64_t{targetCount - 1};
        }
        error += 2 * int64_t{sourceCount - 1};
    }
    return table;
}

std::vector<int> IndexTable(int targetCount, int sourceCount, bool reversed) {
    auto table = targetCount < sourceCount ? ReductionTable(targetCount, sourceCount)
                                           : EnlargementTable(targetCount, sourceCount);
    if (reversed) std::ranges::reverse(table);
    return table;
}

template <ptrdiff_t kPixelBytes, typename Byte>
Byte* RowStart(const PixelArea<Byte>& pixels, int y) {
    return pixels.base + (pixels.area.top + y) * pixels.stride + pixels.area.left * kPixelBytes;
}

template <ptrdiff_t kPixelBytes>
void Resample(const PixelArea<uint8_t>& target, const PixelArea<const uint8_t>& source,
              ResampleFlags flags) {
    const auto columns = IndexTable(target.area.Width(), source.area.Width(), flags.mirror);
    const auto rows = IndexTable(target.area.Height(), source.area.Height(), flags.reverseRows);
    const bool sameColumns = target.area.Width() == source.area.Width() && !flags.mirror;

    for (int y = 0; y < std::ssize(rows); ++y) {
        const uint8_t* from = RowStart<kPixelBytes>(source, rows[y]);
        uint8_t* to = RowStart<kPixelBytes>(target, y);
        if (sameColumns) {
            std::memcpy(to, from, columns.size() * kPixelBytes);
            continue;
        }
        for (const int column : columns) {
            std::memcpy(to, from + column * kPixelBytes, kPixelBytes);
            to += kPixelBytes;
        }
    }
}

}  // namespace

bool ResampleNearest(PixelArea<uint8_t> target, PixelArea<const uint8_t> source, int bitsPerPixel,
                     ResampleFlags flags) {
    if (target.area.IsEmpty() || source.area.IsEmpty()) return false;
    switch (bitsPerPixel) {
        case 8: Resample<1>(target, source, flags); return true;
        case 16: Resample<2>(target, source, flags); return true;
        case 24: Resample<3>(target, source, flags); return true;
        default: return false;
    }
}

void ReverseCopyBytes(std::span<const uint8_t> source, uint8_t* targetEnd) {
    std::ranges::copy(source, std::reverse_iterator{targetEnd + 1});
}

}  // namespace odentra
