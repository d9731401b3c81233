#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace odentra {

/// Names a DICOM attribute. Tags order by group, then by element.
struct Tag {
    uint16_t group = 0;
    uint16_t element = 0;

    friend constexpr auto operator<=>(const Tag&, const Tag&) = default;
};

constexpr uint16_t kFileMetaGroup = 0x0002;
constexpr uint16_t kItemGroup = 0xFFFE;

/// The element number under which each group may state its own length.
constexpr uint16_t kGroupLengthElement = 0x0000;

/// Our private elements live in one block of this group, reserved under this creator name.
constexpr uint16_t kPrivateGroup = 0x0009;
constexpr std::string_view kPrivateCreator = "BELVIX";

/// The block numbers we use. Stored files start at 0x11, although the standard allows 0x10.
constexpr uint16_t kNoPrivateBlock = 0;
constexpr uint16_t kFirstPrivateBlock = 0x11;
constexpr uint16_t kLastPrivateBlock = 0x7F;

/// The tag (0009,bbee) of the element `lowByte` in the private block `block`.
constexpr Tag PrivateTag(uint16_t block, uint8_t lowByte) {
    return {kPrivateGroup, static_cast<uint16_t>(block << 8 | lowByte)};
}

/// The standard's attributes, by their keywords.
namespace tags {

constexpr Tag kFileMetaInformationGroupLength{0x0002, 0x0000};
constexpr Tag kFileMetaInformationVersion{0x0002, 0x0001};
constexpr Tag kMediaStorageSopClassUid{0x0002, 0x0002};
constexpr Tag kMediaStorageSopInstanceUid{0x0002, 0x0003};
constexpr Tag kTransferSyntaxUid{0x0002, 0x0010};
constexpr Tag kImplementationClassUid{0x0002, 0x0012};
constexpr Tag kImplementationVersionName{0x0002, 0x0013};
constexpr Tag kSpecificCharacterSet{0x0008, 0x0005};
constexpr Tag kImageType{0x0008, 0x0008};
constexpr Tag kSopClassUid{0x0008, 0x0016};
constexpr Tag kSopInstanceUid{0x0008, 0x0018};
constexpr Tag kStudyDate{0x0008, 0x0020};
constexpr Tag kSeriesDate{0x0008, 0x0021};
constexpr Tag kAcquisitionDate{0x0008, 0x0022};
constexpr Tag kContentDate{0x0008, 0x0023};
constexpr Tag kStudyTime{0x0008, 0x0030};
constexpr Tag kSeriesTime{0x0008, 0x0031};
constexpr Tag kAcquisitionTime{0x0008, 0x0032};
constexpr Tag kContentTime{0x0008, 0x0033};
constexpr Tag kAccessionNumber{0x0008, 0x0050};
constexpr Tag kModality{0x0008, 0x0060};
constexpr Tag kConversionType{0x0008, 0x0064};
constexpr Tag kPresentationIntentType{0x0008, 0x0068};
constexpr Tag kManufacturer{0x0008, 0x0070};
constexpr Tag kInstitutionName{0x0008, 0x0080};
constexpr Tag kReferringPhysicianName{0x0008, 0x0090};
constexpr Tag kCodeValue{0x0008, 0x0100};
constexpr Tag kCodingSchemeDesignator{0x0008, 0x0102};
constexpr Tag kCodeMeaning{0x0008, 0x0104};
constexpr Tag kStationName{0x0008, 0x1010};
constexpr Tag kStudyDescription{0x0008, 0x1030};
constexpr Tag kInstitutionalDepartmentName{0x0008, 0x1040};
constexpr Tag kPerformingPhysicianName{0x0008, 0x1050};
constexpr Tag kPerformingPhysicianIdentificationSequence{0x0008, 0x1052};
constexpr Tag kManufacturerModelName{0x0008, 0x1090};
constexpr Tag kReferencedSopClassUid{0x0008, 0x1150};
constexpr Tag kReferencedSopInstanceUid{0x0008, 0x1155};
constexpr Tag kSourceImageSequence{0x0008, 0x2112};
constexpr Tag kAnatomicRegionSequence{0x0008, 0x2218};
constexpr Tag kAnatomicRegionModifierSequence{0x0008, 0x2220};
constexpr Tag kPrimaryAnatomicStructureSequence{0x0008, 0x2228};
constexpr Tag kPatientName{0x0010, 0x0010};
constexpr Tag kPatientId{0x0010, 0x0020};
constexpr Tag kPatientBirthDate{0x0010, 0x0030};
constexpr Tag kPatientSex{0x0010, 0x0040};
constexpr Tag kOtherPatientIds{0x0010, 0x1000};
constexpr Tag kBodyPartExamined{0x0018, 0x0015};
constexpr Tag kKvp{0x0018, 0x0060};
constexpr Tag kDeviceSerialNumber{0x0018, 0x1000};
constexpr Tag kSecondaryCaptureDeviceId{0x0018, 0x1010};
constexpr Tag kDateOfSecondaryCapture{0x0018, 0x1012};
constexpr Tag kTimeOfSecondaryCapture{0x0018, 0x1014};
constexpr Tag kSecondaryCaptureDeviceManufacturer{0x0018, 0x1016};
constexpr Tag kSecondaryCaptureDeviceManufacturerModelName{0x0018, 0x1018};
constexpr Tag kSecondaryCaptureDeviceSoftwareVersions{0x0018, 0x1019};
constexpr Tag kSoftwareVersions{0x0018, 0x1020};
constexpr Tag kSpatialResolution{0x0018, 0x1050};
constexpr Tag kExposureTime{0x0018, 0x1150};
constexpr Tag kImageAndFluoroscopyAreaDoseProduct{0x0018, 0x115E};
constexpr Tag kImagerPixelSpacing{0x0018, 0x1164};
constexpr Tag kDateOfLastCalibration{0x0018, 0x1200};
constexpr Tag kTimeOfLastCalibration{0x0018, 0x1201};
constexpr Tag kPlateType{0x0018, 0x1260};
constexpr Tag kAcquisitionDeviceProcessingCode{0x0018, 0x1401};
constexpr Tag kPositionerType{0x0018, 0x1508};
constexpr Tag kPositionerPrimaryAngle{0x0018, 0x1510};
constexpr Tag kViewPosition{0x0018, 0x5101};
constexpr Tag kDetectorType{0x0018, 0x7004};
constexpr Tag kDetectorId{0x0018, 0x700A};
constexpr Tag kDetectorManufacturerName{0x0018, 0x702A};
constexpr Tag kDetectorManufacturerModelName{0x0018, 0x702B};
constexpr Tag kFieldOfViewOrigin{0x0018, 0x7030};
constexpr Tag kFieldOfViewRotation{0x0018, 0x7032};
constexpr Tag kFieldOfViewHorizontalFlip{0x0018, 0x7034};
constexpr Tag kXRayTubeCurrentInuA{0x0018, 0x8151};
constexpr Tag kContributingEquipmentSequence{0x0018, 0xA001};
constexpr Tag kContributionDescription{0x0018, 0xA003};
constexpr Tag kStudyInstanceUid{0x0020, 0x000D};
constexpr Tag kSeriesInstanceUid{0x0020, 0x000E};
constexpr Tag kStudyId{0x0020, 0x0010};
constexpr Tag kSeriesNumber{0x0020, 0x0011};
constexpr Tag kInstanceNumber{0x0020, 0x0013};
constexpr Tag kPatientOrientation{0x0020, 0x0020};
constexpr Tag kLaterality{0x0020, 0x0060};
constexpr Tag kImageLaterality{0x0020, 0x0062};
constexpr Tag kImageComments{0x0020, 0x4000};
constexpr Tag kSamplesPerPixel{0x0028, 0x0002};
constexpr Tag kPhotometricInterpretation{0x0028, 0x0004};
constexpr Tag kPlanarConfiguration{0x0028, 0x0006};
constexpr Tag kRows{0x0028, 0x0010};
constexpr Tag kColumns{0x0028, 0x0011};
constexpr Tag kPixelSpacing{0x0028, 0x0030};
constexpr Tag kPixelAspectRatio{0x0028, 0x0034};
constexpr Tag kBitsAllocated{0x0028, 0x0100};
constexpr Tag kBitsStored{0x0028, 0x0101};
constexpr Tag kHighBit{0x0028, 0x0102};
constexpr Tag kPixelRepresentation{0x0028, 0x0103};
constexpr Tag kPixelPaddingValue{0x0028, 0x0120};
constexpr Tag kBurnedInAnnotation{0x0028, 0x0301};
constexpr Tag kPixelIntensityRelationship{0x0028, 0x1040};
constexpr Tag kPixelIntensityRelationshipSign{0x0028, 0x1041};
constexpr Tag kWindowCenter{0x0028, 0x1050};
constexpr Tag kWindowWidth{0x0028, 0x1051};
constexpr Tag kRescaleIntercept{0x0028, 0x1052};
constexpr Tag kRescaleSlope{0x0028, 0x1053};
constexpr Tag kRescaleType{0x0028, 0x1054};
constexpr Tag kRedPaletteColorLookupTableDescriptor{0x0028, 0x1101};
constexpr Tag kGreenPaletteColorLookupTableDescriptor{0x0028, 0x1102};
constexpr Tag kBluePaletteColorLookupTableDescriptor{0x0028, 0x1103};
constexpr Tag kRedPaletteColorLookupTableData{0x0028, 0x1201};
constexpr Tag kGreenPaletteColorLookupTableData{0x0028, 0x1202};
constexpr Tag kBluePaletteColorLookupTableData{0x0028, 0x1203};
constexpr Tag kLossyImageCompression{0x0028, 0x2110};
constexpr Tag kLossyImageCompressionRatio{0x0028, 0x2112};
constexpr Tag kLutDescriptor{0x0028, 0x3002};
constexpr Tag kLutData{0x0028, 0x3006};
constexpr Tag kVoiLutSequence{0x0028, 0x3010};
constexpr Tag kScheduledProcedureStepDescription{0x0040, 0x0007};
constexpr Tag kScheduledProcedureStepId{0x0040, 0x0009};
constexpr Tag kRequestAttributesSequence{0x0040, 0x0275};
constexpr Tag kAcquisitionContextSequence{0x0040, 0x0555};
constexpr Tag kRequestedProcedureId{0x0040, 0x1001};
constexpr Tag kPurposeOfReferenceCodeSequence{0x0040, 0xA170};
constexpr Tag kIconImageSequence{0x0088, 0x0200};
constexpr Tag kPresentationLutShape{0x2050, 0x0020};
constexpr Tag kPixelData{0x7FE0, 0x0010};
constexpr Tag kItem{0xFFFE, 0xE000};
constexpr Tag kItemDelimitationItem{0xFFFE, 0xE00D};
constexpr Tag kSequenceDelimitationItem{0xFFFE, 0xE0DD};

}  // namespace tags
}  // namespace odentra
