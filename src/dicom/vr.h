#pragma once

#include <cstdint>
#include <string>

namespace odentra {

constexpr uint16_t VrCode(char first, char second) {
    return static_cast<uint16_t>(static_cast<uint8_t>(first) << 8 | static_cast<uint8_t>(second));
}

/// A value representation. Its number is its two letters, so it can hold whatever a file says.
enum class Vr : uint16_t {
    None = 0,

    // Each of these has an element class.
    AE = VrCode('A', 'E'),
    AS = VrCode('A', 'S'),
    AT = VrCode('A', 'T'),
    CS = VrCode('C', 'S'),
    DA = VrCode('D', 'A'),
    DS = VrCode('D', 'S'),
    DT = VrCode('D', 'T'),
    FD = VrCode('F', 'D'),
    FL = VrCode('F', 'L'),
    IS = VrCode('I', 'S'),
    LO = VrCode('L', 'O'),
    LT = VrCode('L', 'T'),
    OB = VrCode('O', 'B'),
    OW = VrCode('O', 'W'),
    PN = VrCode('P', 'N'),
    SH = VrCode('S', 'H'),
    SL = VrCode('S', 'L'),
    SQ = VrCode('S', 'Q'),
    SS = VrCode('S', 'S'),
    ST = VrCode('S', 'T'),
    TM = VrCode('T', 'M'),
    UI = VrCode('U', 'I'),
    UL = VrCode('U', 'L'),
    UN = VrCode('U', 'N'),
    US = VrCode('U', 'S'),

    // These are known only so that a scan can step over them.
    OD = VrCode('O', 'D'),
    OF = VrCode('O', 'F'),
    OL = VrCode('O', 'L'),
    OV = VrCode('O', 'V'),
    SV = VrCode('S', 'V'),
    UC = VrCode('U', 'C'),
    UR = VrCode('U', 'R'),
    UT = VrCode('U', 'T'),
    UV = VrCode('U', 'V'),

    DL = VrCode('D', 'L'),  ///< An item or a delimiter; never written.
    OX = VrCode('O', 'X'),  ///< OB or OW; only in the dictionary.
};

inline std::string GetVrLetters(Vr vr) {
    const auto code = static_cast<uint16_t>(vr);
    return {static_cast<char>(code >> 8), static_cast<char>(code)};
}

/// Whether explicit VR gives `vr` two reserved bytes and a 4-byte length, not a 2-byte length.
constexpr bool HasLongLength(Vr vr) {
    using enum Vr;
    return vr == OB || vr == OD || vr == OF || vr == OL || vr == OV || vr == OW || vr == SQ ||
           vr == SV || vr == UC || vr == UN || vr == UR || vr == UT || vr == UV;
}

}  // namespace odentra
