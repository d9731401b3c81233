#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dicomfiles/modules/module.h"

namespace odentra {

class CInfosLUTGray;

/// The modality rescale s * v + b of the stored values v. A window and a VOI LUT are given for its
/// output.
struct Rescale {
    double slope = 1;
    double intercept = 0;
};

/// What the DX and CR image modules share: the values of interest, as a window or as a VOI LUT.
class VoiModule : public DicomModule {
public:
    /// The VOI LUT that was read: one entry for each level of Bits Stored, none above the top
    /// level. Empty when the file has a window, which goes first, or neither.
    std::span<const uint16_t> GetVoiTable() const { return voiTable_; }
    /// What the window that was read is given for. The VOI table is already indexed by the stored
    /// values.
    Rescale GetRescale() const { return rescale_; }

protected:
    using DicomModule::DicomModule;

    /// Whether the data set's own Modality LUT Sequence, with or without items, stands between the
    /// stored values and what a window or VOI LUT is given for. No rescale takes such values back.
    static bool HasModalityLut(const CInfosDicomList& dataSet);

    /// The entry sizes that a LUT descriptor may state.
    enum class EntryBits { Sixteen, SixteenOrStored };

    /// A centre without a width gives the window over all levels, which it gives for the stored
    /// values whatever the rescale.
    void ReadWindowOrVoiLut(CInfosDicomList& dataSet, bool mark, EntryBits accepted,
                            Rescale rescale = {});

    /// `lut` must be linear.
    void WriteWindow(const CInfosLUTGray& lut, int bits);
    /// Writes the LUT without its inversion, which the photometric interpretation carries.
    void WriteVoiLut(const CInfosLUTGray& lut, int bits);

private:
    void ReadWindowWidth(CInfosDicomList& dataSet, bool mark);
    void ReadVoiTable(const CInfosDicomList& dataSet, EntryBits accepted);

    std::vector<uint16_t> voiTable_;
    Rescale rescale_;
};

}  // namespace odentra
