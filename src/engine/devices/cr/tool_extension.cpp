/*
 * Reads and changes the packed option word with masks and shifts. Both setters test the word first
 * and leave it as it was when they return false.
 */
#include "engine/devices/cr/tool_extension.h"

#include <cstdint>
#include <utility>

namespace odentra {
namespace {

constexpr int kModeMask = 0x000F;
constexpr int kLastMode = 3;

constexpr int kFirstLevelBit = 4;
constexpr int kLevelBits = 3;
constexpr int kLevelMask = (1 << kLevelBits) - 1;
constexpr int kModesWithLevel = 3;
constexpr int kSharpenedLevel = 2;

constexpr int kSharpenFlag = 1 << 13;
constexpr int kFirstVersionBit = 14;

}  // namespace

bool NevraExtensionDecoderForRQ8::IsValid() const { return std::in_range<uint16_t>(word_); }

// Does not test the word: the default of -1 gives 15 here, which is no mode that SetMode accepts.
int NevraExtensionDecoderForRQ8::GetMode() const { return word_ & kModeMask; }

bool NevraExtensionDecoderForRQ8::SetMode(int mode) {
    if (!IsValid() || mode < 0 || mode > kLastMode) return false;
    word_ = (word_ & ~kModeMask) | mode;
    return true;
}

auto NevraExtensionDecoderForRQ8::GetVersion() const -> Version {
    // A valid word has 16 bits, so the shift leaves 0 to 3, each of them an enumerator. A word of
    // 0x4000 gives Extended, and 0xC000 gives Invalid although IsValid holds.
    return IsValid() ? Version{word_ >> kFirstVersionBit} : Version::Invalid;
}

std::optional<int> NevraExtensionDecoderForRQ8::GetLevel(int mode) const {
    if (!IsValid() || mode < 0 || mode >= kModesWithLevel) return std::nullopt;
    // The flag outranks the stored levels of all three modes but does not erase them, so clearing
    // it brings them back.
    if ((word_ & kSharpenFlag) != 0) return kSharpenedLevel;
    // Mode 1 reads bits 7 to 9: the word 0x4080 gives level 1.
    const int level = word_ >> (kFirstLevelBit + mode * kLevelBits) & kLevelMask;
    return level < kSharpenedLevel ? std::optional{level} : std::nullopt;
}

bool NevraExtensionDecoderForRQ8::SetFlag(bool sharpen) {
    const Version version = GetVersion();
    if (version != Version::Extended && version != Version::ExtendedFlagged) return false;
    word_ = sharpen ? word_ | kSharpenFlag : word_ & ~kSharpenFlag;
    return true;
}

}  // namespace odentra
