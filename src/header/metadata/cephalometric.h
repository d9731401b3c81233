#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace odentra {

struct SMOXImage;

/// What a cephalometric unit recorded with its image.
struct CInfosCeph {
    using Values = std::array<double, 8>;

    Values firstValues{};   ///< Intensity coefficients of the lens correction: `cephValues1`.
    Values secondValues{};  ///< Its distortion coefficients: `cephValues2`.
    uint16_t centreX = 0;   ///< Its centre, the first program value: `cephShort1`.
    uint16_t centreY = 0;   ///< The second program value: `cephShort2`.
    uint16_t unitProgramCode = 0;
    bool leftSide = false;             ///< The unit program's side letter is 'L': `cephShort3`.
    bool brightAreaModeSet = false;    ///< Whether the next flag was given at all.
    bool brightAreaFirstKind = false;  ///< `cephBrightAreaMode` 1 rather than 2.
    bool unstoredFlag = false;         ///< Copied with the header, but not in the image record.
    int16_t primaryAngle = 0;          ///< The side value, in degrees: `cephShort4`.
    bool rulerFlag = true;             ///< Handed to the ruler-based estimate: `cephByte`.
    uint16_t lensSide = 0;             ///< Handed to the lens correction: `cephSide`.

    void Reset() { *this = {}; }

    /// Takes at most eight values; the rest become 0.
    void SetFirstValues(std::span<const double> values);
    void SetSecondValues(std::span<const double> values);

    /// "P" and the unit program code.
    std::string GetText() const;
    /// Writes that text, cut to fit and terminated; false without a buffer.
    bool GetTextBuffer(std::span<char> buffer) const;
    /// The primary angle in decimal.
    std::string GetSideText() const;
};

void LoadCephFromStructure(const SMOXImage& record, CInfosCeph& ceph);
void SaveCephToStructure(const CInfosCeph& ceph, SMOXImage& record);

}  // namespace odentra
