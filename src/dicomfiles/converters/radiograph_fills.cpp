// The converter's fills of the records that only radiographs have.

#include "dicomfiles/converters/converter.h"
#include "dicomfiles/converters/stored_values.h"
#include "platform/numbers.h"

namespace odentra {

// Converts the dose module's units to those of the header. Without a dose module the exposure
// stays as it was, and the private dose length below is not read either, although it comes from
// the DX image module.
void CFichierDicomToHeader::FillExposure() {
    const Attributes& module = file_.dose;
    if (!module) return;
    CInfosExp& exposure = Header<CHeaderDX>().exposure;
    // Hundredths of a kilovolt: 70.5 becomes 7050. Rounding keeps a product that lands just under
    // a whole number from losing a hundredth.
    exposure.kV100 = RoundHalfUp<uint16_t>(module.Number(tags::kKvp).value_or(0) * 100);
    // Microamperes to hundredths of a milliampere: 8000 becomes 800, which is 8 mA.
    exposure.mA100 = Saturate<uint16_t>(module.Number(tags::kXRayTubeCurrentInuA).value_or(0) / 10);
    exposure.timeMs = Saturate<uint16_t>(module.Number(tags::kExposureTime).value_or(0));

    exposure.doseUnit = DoseUnit::None;
    if (module.Has(tags::kImageAndFluoroscopyAreaDoseProduct)) {
        // The file counts in dGy.cm2.
        exposure.doseArea =
            ToFloat(module.Number(tags::kImageAndFluoroscopyAreaDoseProduct).value_or(0) * 100);
        exposure.doseUnit = DoseUnit::Area;
    }
    // Read after the area, so when a file has both, the unit ends as Length while doseArea keeps
    // its value.
    if (const auto dose = file_.dxImage.Number(PrivateElement::DoseLength)) {
        exposure.doseLength = ToFloat(*dose);
        exposure.doseUnit = DoseUnit::Length;
    }
}

void CFichierDicomToHeader::FillDisplay() {
    if (file_.dxImage) {
        file_.dxImage.Take(PrivateElement::ColourLut, Header<CHeaderDX>().display.colorLUT);
    }
}

void CFichierDicomToHeader::FillPixelSpacing() {
    auto& header = Header<CHeaderDX>();
    file_.detector.Take(tags::kImagerPixelSpacing, header.pixelSize);
    file_.dxImage.Take(PrivateElement::MeasurePixelSize, header.measurePixelSize);
}

// Our own files carry the curve's parameters. For foreign files a window comes first, and the VOI
// table serves only when centre or width is missing.
void CFichierDicomToHeader::FillGrayLUT() {
    const Attributes& module = file_.dxImage;
    if (!module) return;
    CInfosLUTGray& lut = Header<CHeaderDX>().lut;
    if (!file_.foreign) {
        lut = ReadLutParameters(module);
        return;
    }
    // An absent sign compares unequal to 1 and so counts as not inverted.
    const bool inverted = module.Integer(tags::kPixelIntensityRelationshipSign) == 1;
    // The inversion goes to the curve as a flag; the sense has it off, so the window's centre is
    // not mirrored as well.
    if (const auto window =
            ReadWindow(module, {file_.bitsStored, file_.signedOffset, false}, inverted)) {
        lut = *window;
    } else {
        lut = MakeTableLut(file_.voiTable, /*inverted=*/false);
    }
}

void CFichierDicomToHeader::TakePrivateValue(const Attributes& module) {
    if (file_.foreign || !module) return;
    int& value = Header<CHeaderDX>().lutPrivateValue;
    // Reset before the read, so that an earlier value cannot remain when the module gives none.
    value = CHeaderDX::kNoPrivateValue;
    module.Take(PrivateElement::LutPrivateValue, value);
}

void CFichierDicomToHeader::FillDXPrivateValue() { TakePrivateValue(file_.dxImage); }

}  // namespace odentra
