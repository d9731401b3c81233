/*
 * Rebuilds the palette of an 8-bit DIB from the display settings held in a record. The image type
 * picks the class of LUT, `TableThrough` loads that LUT from the record's block, and the resulting
 * 8-bit table goes through the colour map into the palette. The pixels stay untouched, but the
 * record's LUT block can change on the way.
 */
#include "engine/entry_points.h"
#include "header/metadata/grey_lut.h"
#include "primitives/palette.h"

namespace odentra {
namespace {

using GreyTable = std::array<uint8_t, kPaletteSize>;

GreyTable TableThrough(CInfosLUTGray& lut, SLutBlock& block) {
    if (block.lutParametric && block.lutTableSize != 0) block.lutTable.clear();
    lut.LoadFromStructure(block);
    // Only a table that is not parametric is inverted here. A negative parametric LUT takes the
    // other branch and is saved.
    if (!lut.IsParametric() && block.negative) {
        // Not written back, or the next paint would invert the stored table again.
        lut.Invert();
    } else {
        lut.SaveToStructure(block);
    }
    return lut.Get8BitLUT();
}

GreyTable SensorTable(SMOXImage& record) {
    CInfosNsq sensor;
    sensor.LoadFromStructure(record);
    CInfosLUTGrayNsq lut{sensor};
    return TableThrough(lut, record.lut);
}

GreyTable PanoramicTable(SMOXImage& record, int processingMode) {
    CInfosPanoProcess process;
    process.SetProcessingMode(processingMode);
    CInfosLUTGrayPano lut{process};
    return TableThrough(lut, record.lut);
}

GreyTable PlainTable(SMOXImage& record) {
    CInfosLUTGray lut{CInfosLUTGray::kAllAvailable, CInfosLUTGray::kDefaultSize};
    return TableThrough(lut, record.lut);
}

// The kind of LUT decides which of brightness, contrast and gamma act.
GreyTable TableOf(SMOXImage& record) {
    switch (record.imageType) {
        case ImageType::Sensor: return SensorTable(record);
        case ImageType::Panoramic: return PanoramicTable(record, record.panoProcessingMode);
        case ImageType::CRPanoramic: return PanoramicTable(record, record.crModeValue);
        default: return PlainTable(record);
    }
}

}  // namespace

bool MOX_UpdateHGLOBALPalette(SMOXImage& record, Dib* dib) {
    const auto palette = DibPalette(dib);
    // Tested before `TableOf` runs, so a refused call leaves the record's LUT block as it was.
    if (palette.empty() || !IsXRay(record.imageType)) return false;
    GetImgNBPalette().MapToColors(TableOf(record), record.colorMap, palette);
    return true;
}

}  // namespace odentra
