#pragma once

// The pixel sum: a check against damage and outside changes, not a protection. `pixels` are laid
// out as the header's size and depth say.

#include <cstdint>
#include <optional>
#include <span>

namespace odentra {

class CHeader;
class CHeaderBase;

/// The wrapping sum of the samples, never 0. It is 0 without pixels, with fewer than the header
/// promises, and for a depth other than 8, 10, 12 to 16 and 32.
uint32_t ComputePixelSum(const CHeaderBase& header, std::span<const uint8_t> pixels);

/// Sets the header's modified flag to whether the sum differs from the expected one: by default
/// the header's stored sum; 0 matches anything. A differing sum becomes the stored one.
/// Returns the sum.
uint32_t CheckPixelSum(CHeader& header, std::span<const uint8_t> pixels,
                       std::optional<uint32_t> expected = std::nullopt);

/// The place where an image that failed its check would be marked. The program has no picture for
/// the mark, on purpose: a turned image fails the check too, and must keep its pixels.
void StampModifiedMark(const CHeaderBase& header, std::span<const uint8_t> pixels);

}  // namespace odentra
