/*
 * Defines the tag type and names the tags by which elements are written, searched and sorted. A
 * `Tag` compares as a pair, so the constants also serve as bounds of a range, as in the scan for
 * private creators. That scan yields a block number within the limits set here, and `PrivateTag`
 * turns the block into full tags. The constants under `tags` stand in ascending order.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace odentra {

/// Names a DICOM attribute. Tags order by group, then by element.
struct Tag {
    // The generated comparison takes the fields in the order of declaration, so `group` has to
    // stay first: (0008,2112) then sorts before (0010,0010).
    uint16_t group = 0;
    uint16_t element = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the generated comparison.
    friend constexpr auto operator<=>(const Tag&, const Tag&) = default;
};

// By the standard this group is explicit VR little endian whatever the transfer syntax, so its
// elements can't take over the data set's encoding.
inline constexpr uint16_t kFileMetaGroup = 0x0002;
// Tags of this group carry no VR even in explicit VR data, so a parser has to recognise the group
// before it looks for one.
inline constexpr uint16_t kItemGroup = 0xFFFE;

/// The element number under which each group may state its own length.
inline constexpr uint16_t kGroupLengthElement = 0x0000;

/// Our private elements live in one block of this group, reserved under this creator name.
inline constexpr uint16_t kPrivateGroup = 0x0009;
// `FindPrivateBlock` compares the creator text exactly; with another name here, blocks stored
// under this one would no longer be found.
inline constexpr std::string_view kPrivateCreator = "BELVIX";

/// The block numbers we use. Stored files start at 0x11, although the standard allows 0x10.
inline constexpr uint16_t kNoPrivateBlock = 0;
inline constexpr uint16_t kFirstPrivateBlock = 0x11;
// Inclusive like the first block: a creator at (0009,007F) is considered, one at (0009,0080) is
// passed over.
inline constexpr uint16_t kLastPrivateBlock = 0x7F;

/// The tag (0009,bbee) of the element `lowByte` in the private block `block`.
constexpr Tag PrivateTag(uint16_t block, uint8_t lowByte) {
    // Block 0x11 with low byte 0x45 gives 0x1145. The shift works on `int` and the cast keeps the
    // low 16 bits, so a block must not exceed 0xFF.
    return {kPrivateGroup, static_cast<uint16_t>(block << 8 | lowByte)};
}

/// The standard's attributes, by their keywords.
namespace tags {

// Counts the bytes of the group that follow it, so its value is known only once the other elements
// of the group are.
inline constexpr Tag kFileMetaInformationGroupLength{0x0002, 0x0000};
inline constexpr Tag kFileMetaInformationVersion{0x0002, 0x0001};
// This tag and the next repeat the data set's `kSopClassUid` and `kSopInstanceUid`; the two pairs
// have to agree.
inline constexpr Tag kMediaStorageSopClassUid{0x0002, 0x0002};
inline constexpr Tag kMediaStorageSopInstanceUid{0x0002, 0x0003};
// Decides how everything after group 0002 is encoded, so it has to be known before the data set is
// parsed.
inline constexpr Tag kTransferSyntaxUid{0x0002, 0x0010};
inline constexpr Tag kImplementationClassUid{0x0002, 0x0012};
inline constexpr Tag kImplementationVersionName{0x0002, 0x0013};
// Governs how text such as the patient's name is decoded, so a reader needs it before it
// interprets such values.
inline constexpr Tag kSpecificCharacterSet{0x0008, 0x0005};
inline constexpr Tag kImageType{0x0008, 0x0008};
inline constexpr Tag kSopClassUid{0x0008, 0x0016};
inline constexpr Tag kSopInstanceUid{0x0008, 0x0018};
inline constexpr Tag kStudyDate{0x0008, 0x0020};
inline constexpr Tag kSeriesDate{0x0008, 0x0021};
inline constexpr Tag kAcquisitionDate{0x0008, 0x0022};
inline constexpr Tag kContentDate{0x0008, 0x0023};
inline constexpr Tag kStudyTime{0x0008, 0x0030};
inline constexpr Tag kSeriesTime{0x0008, 0x0031};
inline constexpr Tag kAcquisitionTime{0x0008, 0x0032};
inline constexpr Tag kContentTime{0x0008, 0x0033};
inline constexpr Tag kAccessionNumber{0x0008, 0x0050};
inline constexpr Tag kModality{0x0008, 0x0060};
inline constexpr Tag kConversionType{0x0008, 0x0064};
inline constexpr Tag kPresentationIntentType{0x0008, 0x0068};
inline constexpr Tag kManufacturer{0x0008, 0x0070};
inline constexpr Tag kInstitutionName{0x0008, 0x0080};
inline constexpr Tag kReferringPhysicianName{0x0008, 0x0090};
// This tag and the next two belong together: a code value has meaning only within its scheme.
inline constexpr Tag kCodeValue{0x0008, 0x0100};
inline constexpr Tag kCodingSchemeDesignator{0x0008, 0x0102};
inline constexpr Tag kCodeMeaning{0x0008, 0x0104};
inline constexpr Tag kStationName{0x0008, 0x1010};
inline constexpr Tag kStudyDescription{0x0008, 0x1030};
inline constexpr Tag kInstitutionalDepartmentName{0x0008, 0x1040};
inline constexpr Tag kPerformingPhysicianName{0x0008, 0x1050};
inline constexpr Tag kPerformingPhysicianIdentificationSequence{0x0008, 0x1052};
// Occurs in the data set itself and also within contributing equipment items, so a search has to
// heed the depth.
inline constexpr Tag kManufacturerModelName{0x0008, 0x1090};
inline constexpr Tag kReferencedSopClassUid{0x0008, 0x1150};
inline constexpr Tag kReferencedSopInstanceUid{0x0008, 0x1155};
inline constexpr Tag kSourceImageSequence{0x0008, 0x2112};
inline constexpr Tag kAnatomicRegionSequence{0x0008, 0x2218};
inline constexpr Tag kAnatomicRegionModifierSequence{0x0008, 0x2220};
inline constexpr Tag kPrimaryAnatomicStructureSequence{0x0008, 0x2228};
inline constexpr Tag kPatientName{0x0010, 0x0010};
inline constexpr Tag kPatientId{0x0010, 0x0020};
inline constexpr Tag kPatientBirthDate{0x0010, 0x0030};
inline constexpr Tag kPatientSex{0x0010, 0x0040};
inline constexpr Tag kOtherPatientIds{0x0010, 0x1000};
inline constexpr Tag kBodyPartExamined{0x0018, 0x0015};
inline constexpr Tag kKvp{0x0018, 0x0060};
inline constexpr Tag kDeviceSerialNumber{0x0018, 0x1000};
inline constexpr Tag kSecondaryCaptureDeviceId{0x0018, 0x1010};
inline constexpr Tag kDateOfSecondaryCapture{0x0018, 0x1012};
inline constexpr Tag kTimeOfSecondaryCapture{0x0018, 0x1014};
inline constexpr Tag kSecondaryCaptureDeviceManufacturer{0x0018, 0x1016};
inline constexpr Tag kSecondaryCaptureDeviceManufacturerModelName{0x0018, 0x1018};
inline constexpr Tag kSecondaryCaptureDeviceSoftwareVersions{0x0018, 0x1019};
inline constexpr Tag kSoftwareVersions{0x0018, 0x1020};
inline constexpr Tag kSpatialResolution{0x0018, 0x1050};
inline constexpr Tag kFrameTimeVector{0x0018, 0x1065};
inline constexpr Tag kExposureTime{0x0018, 0x1150};
inline constexpr Tag kImageAndFluoroscopyAreaDoseProduct{0x0018, 0x115E};
inline constexpr Tag kImagerPixelSpacing{0x0018, 0x1164};
inline constexpr Tag kDateOfLastCalibration{0x0018, 0x1200};
inline constexpr Tag kTimeOfLastCalibration{0x0018, 0x1201};
inline constexpr Tag kPlateType{0x0018, 0x1260};
inline constexpr Tag kAcquisitionDeviceProcessingCode{0x0018, 0x1401};
inline constexpr Tag kPositionerType{0x0018, 0x1508};
inline constexpr Tag kPositionerPrimaryAngle{0x0018, 0x1510};
inline constexpr Tag kViewPosition{0x0018, 0x5101};
inline constexpr Tag kDetectorType{0x0018, 0x7004};
inline constexpr Tag kDetectorId{0x0018, 0x700A};
inline constexpr Tag kDetectorManufacturerName{0x0018, 0x702A};
inline constexpr Tag kDetectorManufacturerModelName{0x0018, 0x702B};
inline constexpr Tag kFieldOfViewOrigin{0x0018, 0x7030};
inline constexpr Tag kFieldOfViewRotation{0x0018, 0x7032};
// `ReadFlip` prefers this to the private mark, which it consults only when this element is absent.
inline constexpr Tag kFieldOfViewHorizontalFlip{0x0018, 0x7034};
inline constexpr Tag kXRayTubeCurrentInuA{0x0018, 0x8151};
inline constexpr Tag kContributingEquipmentSequence{0x0018, 0xA001};
inline constexpr Tag kContributionDescription{0x0018, 0xA003};
inline constexpr Tag kStudyInstanceUid{0x0020, 0x000D};
inline constexpr Tag kSeriesInstanceUid{0x0020, 0x000E};
inline constexpr Tag kStudyId{0x0020, 0x0010};
inline constexpr Tag kSeriesNumber{0x0020, 0x0011};
inline constexpr Tag kInstanceNumber{0x0020, 0x0013};
inline constexpr Tag kPatientOrientation{0x0020, 0x0020};
inline constexpr Tag kLaterality{0x0020, 0x0060};
inline constexpr Tag kImageLaterality{0x0020, 0x0062};
inline constexpr Tag kImageComments{0x0020, 0x4000};
inline constexpr Tag kSamplesPerPixel{0x0028, 0x0002};
inline constexpr Tag kPhotometricInterpretation{0x0028, 0x0004};
inline constexpr Tag kPlanarConfiguration{0x0028, 0x0006};
inline constexpr Tag kNumberOfFrames{0x0028, 0x0008};
inline constexpr Tag kFrameIncrementPointer{0x0028, 0x0009};
inline constexpr Tag kRows{0x0028, 0x0010};
inline constexpr Tag kColumns{0x0028, 0x0011};
inline constexpr Tag kPixelSpacing{0x0028, 0x0030};
inline constexpr Tag kPixelAspectRatio{0x0028, 0x0034};
inline constexpr Tag kBitsAllocated{0x0028, 0x0100};
inline constexpr Tag kBitsStored{0x0028, 0x0101};
// One less than the bits stored: 11 for 12-bit pixels.
inline constexpr Tag kHighBit{0x0028, 0x0102};
inline constexpr Tag kPixelRepresentation{0x0028, 0x0103};
inline constexpr Tag kSmallestImagePixelValue{0x0028, 0x0106};
inline constexpr Tag kLargestImagePixelValue{0x0028, 0x0107};
inline constexpr Tag kSmallestPixelValueInSeries{0x0028, 0x0108};
inline constexpr Tag kLargestPixelValueInSeries{0x0028, 0x0109};
inline constexpr Tag kPixelPaddingValue{0x0028, 0x0120};
inline constexpr Tag kPixelPaddingRangeLimit{0x0028, 0x0121};
inline constexpr Tag kBurnedInAnnotation{0x0028, 0x0301};
inline constexpr Tag kPixelIntensityRelationship{0x0028, 0x1040};
inline constexpr Tag kPixelIntensityRelationshipSign{0x0028, 0x1041};
inline constexpr Tag kWindowCenter{0x0028, 0x1050};
inline constexpr Tag kWindowWidth{0x0028, 0x1051};
// Intercept and slope work as a pair: a stored 100 with slope 2 and intercept -10 means 190.
inline constexpr Tag kRescaleIntercept{0x0028, 0x1052};
inline constexpr Tag kRescaleSlope{0x0028, 0x1053};
inline constexpr Tag kRescaleType{0x0028, 0x1054};
inline constexpr Tag kRedPaletteColorLookupTableDescriptor{0x0028, 0x1101};
inline constexpr Tag kGreenPaletteColorLookupTableDescriptor{0x0028, 0x1102};
inline constexpr Tag kBluePaletteColorLookupTableDescriptor{0x0028, 0x1103};
inline constexpr Tag kRedPaletteColorLookupTableData{0x0028, 0x1201};
inline constexpr Tag kGreenPaletteColorLookupTableData{0x0028, 0x1202};
inline constexpr Tag kBluePaletteColorLookupTableData{0x0028, 0x1203};
inline constexpr Tag kLossyImageCompression{0x0028, 0x2110};
// Shares the element number 0x2112 with `kSourceImageSequence`; only the group tells them apart,
// so a search must compare whole tags.
inline constexpr Tag kLossyImageCompressionRatio{0x0028, 0x2112};
inline constexpr Tag kModalityLutSequence{0x0028, 0x3000};
inline constexpr Tag kLutDescriptor{0x0028, 0x3002};
// `CElementSQVOILUT` writes this as US up to 32767 entries and as OW above, so a reader has to
// accept both.
inline constexpr Tag kLutData{0x0028, 0x3006};
inline constexpr Tag kVoiLutSequence{0x0028, 0x3010};
inline constexpr Tag kScheduledProcedureStepDescription{0x0040, 0x0007};
inline constexpr Tag kScheduledProcedureStepId{0x0040, 0x0009};
inline constexpr Tag kRequestAttributesSequence{0x0040, 0x0275};
inline constexpr Tag kAcquisitionContextSequence{0x0040, 0x0555};
inline constexpr Tag kRequestedProcedureId{0x0040, 0x1001};
inline constexpr Tag kPurposeOfReferenceCodeSequence{0x0040, 0xA170};
inline constexpr Tag kIconImageSequence{0x0088, 0x0200};
inline constexpr Tag kPresentationLutShape{0x2050, 0x0020};
// Sorts after the other data set tags listed here, so in a sorted data set the attributes needed
// to decode the pixels come before them.
inline constexpr Tag kPixelData{0x7FE0, 0x0010};
// Starts an item. The two delimiters below end an item or a sequence of undefined length, and
// their own length is 0.
inline constexpr Tag kItem{0xFFFE, 0xE000};
inline constexpr Tag kItemDelimitationItem{0xFFFE, 0xE00D};
inline constexpr Tag kSequenceDelimitationItem{0xFFFE, 0xE0DD};

}  // namespace tags
}  // namespace odentra
