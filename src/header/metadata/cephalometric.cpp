/*
 * Moves cephalometric settings between the image record and CInfosCeph, and gives short texts for
 * two of them. Loading and saving mirror each other field by field, so a field added to one needs
 * its counterpart in the other. Flags are normalised on the way, so a record that is loaded and
 * saved again can differ from the original where it held unusual values.
 */
#include "header/metadata/cephalometric.h"

#include <algorithm>

#include "header/metadata/text_buffer.h"
#include "records/image_record.h"

namespace odentra {
namespace {

// The values of the record's `cephBrightAreaMode`.
constexpr int32_t kNoBrightArea = 0;
constexpr int32_t kBrightAreaFirstKind = 1;
constexpr int32_t kBrightAreaSecondKind = 2;

// Gives a full-size array from any number of values: missing ones become 0 and surplus ones are
// dropped, so an empty span clears the array.
CInfosCeph::Values Padded(std::span<const double> values) {
    CInfosCeph::Values padded{};
    std::copy_n(values.begin(), std::min(values.size(), padded.size()), padded.begin());
    return padded;
}

// Packs two flags into one number. The kind counts only when a mode is set, so a leftover
// brightAreaFirstKind has no effect.
int32_t BrightAreaMode(const CInfosCeph& ceph) {
    if (!ceph.brightAreaModeSet) return kNoBrightArea;
    return ceph.brightAreaFirstKind ? kBrightAreaFirstKind : kBrightAreaSecondKind;
}

}  // namespace

void CInfosCeph::SetFirstValues(std::span<const double> values) { firstValues = Padded(values); }

void CInfosCeph::SetSecondValues(std::span<const double> values) { secondValues = Padded(values); }

// For example, program code 12 gives "P12".
std::string CInfosCeph::GetText() const { return 'P' + std::to_string(unitProgramCode); }

bool CInfosCeph::GetTextBuffer(std::span<char> buffer) const {
    return CopyToTextBuffer(GetText(), buffer);
}

std::string CInfosCeph::GetSideText() const { return std::to_string(primaryAngle); }

void LoadCephFromStructure(const SMOXImage& record, CInfosCeph& ceph) {
    ceph.firstValues = record.cephValues1;
    ceph.secondValues = record.cephValues2;
    // The record keeps these as signed 16-bit numbers. The cast restores the upper half of the
    // range, so a stored -25536 reads as 40000, and saving reverses it.
    ceph.centreX = static_cast<uint16_t>(record.cephShort1);
    ceph.centreY = static_cast<uint16_t>(record.cephShort2);
    ceph.unitProgramCode = record.cephUnitCode;
    // Only the low byte decides, so 256 reads as false. Saving writes just 0 or 1.
    ceph.leftSide = static_cast<uint8_t>(record.cephShort3) != 0;
    ceph.primaryAngle = record.cephShort4;
    ceph.rulerFlag = record.cephByte != 0;
    // Mode 1 sets both flags and mode 2 only brightAreaModeSet. Any other value, say 7, clears
    // both and is saved as 0.
    ceph.brightAreaFirstKind = record.cephBrightAreaMode == kBrightAreaFirstKind;
    ceph.brightAreaModeSet =
        ceph.brightAreaFirstKind || record.cephBrightAreaMode == kBrightAreaSecondKind;
    ceph.lensSide = static_cast<uint16_t>(record.cephSide);
}

void SaveCephToStructure(const CInfosCeph& ceph, SMOXImage& record) {
    record.cephValues1 = ceph.firstValues;
    record.cephValues2 = ceph.secondValues;
    record.cephShort1 = static_cast<int16_t>(ceph.centreX);
    record.cephShort2 = static_cast<int16_t>(ceph.centreY);
    record.cephUnitCode = ceph.unitProgramCode;
    record.cephShort3 = ceph.leftSide;
    record.cephShort4 = ceph.primaryAngle;
    record.cephByte = ceph.rulerFlag;
    record.cephBrightAreaMode = BrightAreaMode(ceph);
    record.cephSide = static_cast<int16_t>(ceph.lensSide);
}

}  // namespace odentra
