#pragma once

#include <optional>

namespace odentra {

/// The 16-bit word that carries the options of the external CR tool: the mode in bits 0 to 3, a
/// level of three bits for each of the modes 0 to 2, the sharpen flag in bit 13, and above it the
/// version of the command line.
class NevraExtensionDecoderForRQ8 {
public:
    enum class Version { Plain = 0, Extended = 1, ExtendedFlagged = 2, Invalid = 3 };

    explicit NevraExtensionDecoderForRQ8(int word = -1) : word_{word} {}

    int Value() const { return word_; }
    bool IsValid() const;

    int GetMode() const;
    /// False for an invalid word, and for a mode outside 0 to 3.
    bool SetMode(int mode);

    Version GetVersion() const;

    /// 0 or 1, and 2 while the sharpen flag is set. None for a mode without a level, and for any
    /// other stored value.
    std::optional<int> GetLevel(int mode) const;
    /// False unless the version is one of the extended ones.
    bool SetFlag(bool sharpen);

private:
    int word_;
};

}  // namespace odentra
