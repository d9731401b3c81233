#pragma once

#include "dicomfiles/converters/converter.h"
#include "dicomfiles/converters/stored_values.h"

namespace odentra {

/// The converter for the family's newer writers, its Mac software and all foreign writers. It also
/// reads computed radiographs. The family shows "MONOCHROME1" through the LUT, with the values as
/// stored; other makers' values are read the other way round (`Monochrome1::InvertPixels`).
class CFichierDicomToHeaderV1 final : public CFichierDicomToHeader {
public:
    CFichierDicomToHeaderV1(const CDicomIOD& image, const CHeader& templateHeader,
                            Monochrome1 monochrome1 = Monochrome1::KeepPixels);

private:
    void FillModality() override;
    void FillCommon() override;
    void FillDX() override;
    void FillCR();
    void FillCRIntraOral();
    void FillCRPano();
    void FillCRCeph();

    void FillEquipment() override;
    void FillImageComments() override;
    void FillAnatomicRegion() override;
    void FillToothNumbers() override;
    void FillOrientation() override;
    void FillFilter() override;
    void FillCorners();

    void FillDisplay() override;
    void FillPixelSpacing() override;
    void FillGrayLUT() override;
    void FillDXPrivateValue() override;
    void FillIntensityRelationship();
    void FillDetector();
    void FillBodyPart();
    /// Computed radiographs have no further values so far.
    void FillCRExtra() {}

    /// How the values that refer to the stored ones follow them as they are taken out.
    StoredSense GetStoredSense() const;
};

}  // namespace odentra
