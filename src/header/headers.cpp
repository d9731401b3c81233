/*
 * Moves the fields of each modality between the flat image record and the header classes, and
 * picks the class that belongs to an image type. Every override here first calls that of its base
 * class and then handles what its own class adds, so a reset, load or save runs from the common
 * metadata outwards to the most specific class. A load and its save mirror each other: a field
 * added to one needs its counterpart in the other, or it is lost on the way through the record.
 */
#include "header/headers.h"

namespace odentra {
namespace {

// Replaces the whole exposure at once, so a member left out of this list would fall back to its
// default and not keep an earlier value.
void LoadExposure(const SMOXImage& record, CInfosExp& exposure) {
    exposure = {.kV100 = record.kV100,
                .mA100 = record.mA100,
                .timeMs = record.exposureTimeMs,
                .doseArea = record.exposureDose,
                .doseLength = record.exposureValue1,
                .doseUnit = DoseUnit{record.exposureValue2}};
}

// The dose unit travels as its plain number. Neither direction checks it, so a number that
// `DoseUnit` does not list survives a load and a save unchanged.
void SaveExposure(const CInfosExp& exposure, SMOXImage& record) {
    record.kV100 = exposure.kV100;
    record.mA100 = exposure.mA100;
    record.exposureTimeMs = exposure.timeMs;
    record.exposureDose = exposure.doseArea;
    record.exposureValue1 = exposure.doseLength;
    record.exposureValue2 = static_cast<int32_t>(exposure.doseUnit);
}

// Assigns member by member, unlike `LoadExposure`, so whatever else the detector holds keeps its
// value.
void LoadDetector(const SMOXImage& record, CDetector& detector) {
    detector.manufacturer = record.detectorManufacturer;
    detector.modelName = record.detectorModel;
    detector.deviceSerialNumber = record.detectorSerialNumber;
    detector.type = DetectorType{record.detectorType};
}

void SaveDetector(const CDetector& detector, SMOXImage& record) {
    record.detectorManufacturer = detector.manufacturer;
    record.detectorModel = detector.modelName;
    record.detectorSerialNumber = detector.deviceSerialNumber;
    record.detectorType = static_cast<int32_t>(detector.type);
}

// Only constructs and runs no `Reset`, so the members have their initial values: the type is still
// `Generic` at this point. A type without a case gives null, so a new modality needs its own line
// here.
std::unique_ptr<CHeader> ConstructHeader(ImageType type) {
    using enum ImageType;
    switch (type) {
        case Sensor: return std::make_unique<CHeaderNsq>();
        case Camera: return std::make_unique<CHeaderKmv>();
        case Panoramic: return std::make_unique<CHeaderPano>();
        case Cephalometric: return std::make_unique<CHeaderCeph>();
        case ExtraOral: return std::make_unique<CHeaderDX>();
        case IntraOral: return std::make_unique<CHeaderIO>();
        case VisibleLight: return std::make_unique<CHeaderVL>();
        // These three types share one class, whose `Reset` knows only `Scanned`: a header created
        // for `Scanned4` turns into `Scanned` when it is reset.
        case Scanned4:
        case Scanned5:
        case Scanned: return std::make_unique<CHeaderSC>();
        case CR: return std::make_unique<CHeaderCR>();
        case CRIntraOral: return std::make_unique<CHeaderCRIO>();
        case CRPanoramic: return std::make_unique<CHeaderCRPano>();
        case CRCephalometric: return std::make_unique<CHeaderCRCeph>();
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<CHeader> CreateHeader(ImageType type) {
    std::unique_ptr<CHeader> header = ConstructHeader(type);
    // Takes the requested type and not the one that `Reset` would give, which keeps `Scanned4` and
    // `Scanned5` apart from `Scanned`.
    if (header) header->imageType = type;
    return header;
}

void CHeaderDX::Reset() {
    CHeader::Reset();
    // Has to follow the base call, which sets a type too. Resetting a sensor header passes through
    // `ExtraOral` and `IntraOral` before it ends at `Sensor`; with the assignment ahead of the
    // base call it would end at `IntraOral`.
    imageType = ImageType::ExtraOral;
    exposure.Reset();
    display = {};
    lut.Reset();
    measurePixelSize = {};
    lutPrivateValue = kNoPrivateValue;
    pixelIntensityRelationship = "LIN";
    pixelIntensitySign = -1;
    exposureIndicator1 = 0;
    exposureIndicator2 = 0;
    exposureIndicator3 = 0;
    detector.Reset();
}

void CHeaderDX::LoadFromStructure(const SMOXImage& record) {
    CHeader::LoadFromStructure(record);
    LoadExposure(record, exposure);
    display.SetColorLUT(record.colorMap);
    lut.LoadFromStructure(record.lut);
    measurePixelSize = {record.measurePixelSizeX, record.measurePixelSizeY};
    lutPrivateValue = record.lutPrivateValue;
    // Goes through the setter to limit the length, while the save writes the member as it stands.
    // A text of 20 characters is cut to 16 here, and the next save puts the short form into the
    // record.
    SetPixelIntensityRelationship(record.pixelIntensityRelationship);
    pixelIntensitySign = record.detectorValue;
    exposureIndicator1 = record.exposureIndicator1;
    exposureIndicator2 = record.exposureIndicator2;
    exposureIndicator3 = record.exposureIndicator3;
    LoadDetector(record, detector);
}

void CHeaderDX::SaveToStructure(SMOXImage& record) const {
    CHeader::SaveToStructure(record);
    SaveExposure(exposure, record);
    record.colorMap = display.colorLUT;
    lut.SaveToStructure(record.lut);
    record.measurePixelSizeX = measurePixelSize.x;
    record.measurePixelSizeY = measurePixelSize.y;
    record.lutPrivateValue = lutPrivateValue;
    record.pixelIntensityRelationship = pixelIntensityRelationship;
    record.detectorValue = pixelIntensitySign;
    record.exposureIndicator1 = exposureIndicator1;
    record.exposureIndicator2 = exposureIndicator2;
    record.exposureIndicator3 = exposureIndicator3;
    SaveDetector(detector, record);
}

void CHeaderDX::SetPixelIntensityRelationship(std::string_view text) {
    pixelIntensityRelationship = ShortText{text}.str();
}

void CHeaderIO::Reset() {
    CHeaderDX::Reset();
    imageType = ImageType::IntraOral;
}

void CHeaderNsq::Reset() {
    CHeaderIO::Reset();
    imageType = ImageType::Sensor;
    sensor.Reset();
}

void CHeaderNsq::LoadFromStructure(const SMOXImage& record) {
    CHeaderIO::LoadFromStructure(record);
    sensor.LoadFromStructure(record);
}

void CHeaderNsq::SaveToStructure(SMOXImage& record) const {
    CHeaderIO::SaveToStructure(record);
    sensor.SaveToStructure(record);
}

void CHeaderPano::Reset() {
    CHeaderDX::Reset();
    imageType = ImageType::Panoramic;
    pano.Reset();
    panoProcess.Reset();
}

void CHeaderPano::LoadFromStructure(const SMOXImage& record) {
    CHeaderDX::LoadFromStructure(record);
    pano.programNumber = record.panoProgram;
    pano.SetValuePairs(record.panoPairs);
    panoProcess.SetProcessingMode(record.panoProcessingMode);
}

void CHeaderPano::SaveToStructure(SMOXImage& record) const {
    CHeaderDX::SaveToStructure(record);
    record.panoProgram = pano.programNumber;
    record.panoPairs = pano.GetValuePairs();
    record.panoProcessingMode = panoProcess.processingMode;
}

void CHeaderCeph::Reset() {
    CHeaderDX::Reset();
    imageType = ImageType::Cephalometric;
    ceph.Reset();
}

void CHeaderCeph::LoadFromStructure(const SMOXImage& record) {
    CHeaderDX::LoadFromStructure(record);
    LoadCephFromStructure(record, ceph);
}

void CHeaderCeph::SaveToStructure(SMOXImage& record) const {
    CHeaderDX::SaveToStructure(record);
    SaveCephToStructure(ceph, record);
}

void CHeaderCR::Reset() {
    CHeaderDX::Reset();
    imageType = ImageType::CR;
    crProcessing.Clear();
    crFlag = false;
}

void CHeaderCR::LoadFromStructure(const SMOXImage& record) {
    CHeaderDX::LoadFromStructure(record);
    crProcessing = record.crProcessing;
    crFlag = record.crProcessedFlag;
}

void CHeaderCR::SaveToStructure(SMOXImage& record) const {
    CHeaderDX::SaveToStructure(record);
    record.crProcessing = crProcessing;
    record.crProcessedFlag = crFlag;
}

void CHeaderCRIO::Reset() {
    CHeaderCR::Reset();
    imageType = ImageType::CRIntraOral;
    sensor.Reset();
}

// Shares `CInfosNsq` with `CHeaderNsq`, though the two classes meet only in `CHeaderDX`. A change
// to how that group reads or writes the record affects both.
void CHeaderCRIO::LoadFromStructure(const SMOXImage& record) {
    CHeaderCR::LoadFromStructure(record);
    sensor.LoadFromStructure(record);
}

void CHeaderCRIO::SaveToStructure(SMOXImage& record) const {
    CHeaderCR::SaveToStructure(record);
    sensor.SaveToStructure(record);
}

void CHeaderCRPano::Reset() {
    CHeaderCR::Reset();
    imageType = ImageType::CRPanoramic;
    panoProcess.Reset();
}

void CHeaderCRPano::LoadFromStructure(const SMOXImage& record) {
    CHeaderCR::LoadFromStructure(record);
    // The mode of a CR panoramic image is kept in `crModeValue`, that of a plain one in
    // `panoProcessingMode`. Loading a record with the other panoramic class would take the mode
    // from a different field.
    panoProcess.SetProcessingMode(record.crModeValue);
}

void CHeaderCRPano::SaveToStructure(SMOXImage& record) const {
    CHeaderCR::SaveToStructure(record);
    record.crModeValue = panoProcess.processingMode;
}

// Adds a type but no fields. Load and save are those of `CHeaderCR`, so the values that
// `CHeaderCeph` exchanges with the record are not handled for this class.
void CHeaderCRCeph::Reset() {
    CHeaderCR::Reset();
    imageType = ImageType::CRCephalometric;
}

// A header that is reset for reuse still has the previous picture's colour adjustment until a load
// copies the record's over it.
void CHeaderVL::Reset() {
    CHeader::Reset();
    imageType = ImageType::VisibleLight;
}

void CHeaderVL::LoadFromStructure(const SMOXImage& record) {
    CHeader::LoadFromStructure(record);
    colorAdjustment.CopyFrom(record.colorAdjustment);
}

void CHeaderVL::SaveToStructure(SMOXImage& record) const {
    CHeader::SaveToStructure(record);
    // The target is the first argument here, the reverse of `SaveExposure` and `SaveDetector`,
    // which take the record last.
    CopyColorAdjustment(record.colorAdjustment, colorAdjustment);
}

void CHeaderKmv::Reset() {
    CHeaderVL::Reset();
    imageType = ImageType::Camera;
}

void CHeaderSC::Reset() {
    CHeader::Reset();
    imageType = ImageType::Scanned;
    scanSource = ScanSource::None;
    display = {};
    lut.Reset();
}

void CHeaderSC::LoadFromStructure(const SMOXImage& record) {
    CHeader::LoadFromStructure(record);
    // An unlisted number, such as 9, is kept as it is and written back by the save.
    scanSource = ScanSource{record.scanSource};
    colorAdjustment.CopyFrom(record.colorAdjustment);
    // Scans have their own colour map and grey LUT in the record, apart from the `colorMap` and
    // `lut` of the X-ray headers. The colour adjustment, however, is the same field that
    // `CHeaderVL` uses.
    display.SetColorLUT(record.scColorLUT);
    lut.LoadFromStructure(record.scLut);
}

void CHeaderSC::SaveToStructure(SMOXImage& record) const {
    CHeader::SaveToStructure(record);
    record.scanSource = static_cast<int32_t>(scanSource);
    CopyColorAdjustment(record.colorAdjustment, colorAdjustment);
    record.scColorLUT = display.colorLUT;
    lut.SaveToStructure(record.scLut);
}

}  // namespace odentra
