#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "primitives/raw_image.h"
#include "records/display_settings.h"
#include "records/drawing_record.h"
#include "records/fixed_text.h"
#include "records/image_type.h"

namespace odentra {

inline constexpr size_t kMaxCommentLength = 10240;
inline constexpr size_t kMaxProcedureCodes = 32;
inline constexpr size_t kMaxRecordTeeth = 6;

struct SProcedureCode {
    ShortText codeValue;
    ShortText codingSchemeDesignator;
    LongText codeMeaning;

    bool operator==(const SProcedureCode&) const = default;
};

/// One pair of the values that a panoramic unit delivers with its program.
struct SPanoPair {
    uint16_t first = 0;
    uint16_t second = 0;

    bool operator==(const SPanoPair&) const = default;
};

/// The engine's processor, as far as a record knows it: something to destroy with the record.
class CachedProcessor {
public:
    virtual ~CachedProcessor() = default;
};

/// Everything about an image but its pixels: what a header saves and loads.
struct SImageMetadata {
    // Patient
    LongText patientFamilyName;
    LongText patientMiddleName;
    LongText patientGivenName;
    LongText patientNamePrefix;
    LongText patientNameSuffix;
    FixedText<1> patientSex;  ///< "M", "F" or "O"
    DateText patientBirthDate;
    std::string patientDirectory;  ///< a file-system path: the folder of `fileName`
    LongText patientID;
    LongText otherPatientID1;
    LongText otherPatientID2;
    LongText otherPatientID3;
    std::string patientSecondPath;  ///< a file-system path

    // Study
    LongText referringPhysician;
    LongText studyDescription;
    DateText studyDate;
    TimeText studyTime;
    LongText studyInstanceUID;
    ShortText accessionNumber;
    ShortText studyID;

    // Procedure
    LongText procedureStepText;
    LongText scheduledStepDescription;
    std::array<SProcedureCode, kMaxProcedureCodes> procedureCodes;  ///< unused items are empty
    ShortText scheduledStepID;
    ShortText requestedProcedureID;

    // Series
    DateText seriesDate;
    TimeText seriesTime;
    FixedText<12> seriesNumber;
    LongText seriesInstanceUID;
    LongText sopInstanceUID;
    std::string fileName;  ///< file-system bytes, without the folder
    FixedText<12> instanceNumber;
    LongText sourceImageUID;  ///< of the image that this one was derived from
    ImageType sourceImageType = ImageType::Generic;
    uint8_t sourceImageFlag = 0;
    LongText performingPhysician;

    // Equipment
    LongText manufacturer;
    LongText modelName;  ///< decides the type of an intra-oral sensor
    LongText deviceSerialNumber;
    ShortText softwareName;
    LongText softwareVersion;
    DateText calibrationDate;
    TimeText calibrationTime;
    LongText institutionName;
    ShortText stationName;
    ShortText privateText2;
    LongText privateText1;
    LongText departmentName;
    int32_t equipmentValue = 0;  ///< the pixel padding value
    int32_t deviceSubType = 0;   ///< the unit code, which decides the processing
    FixedText<324> moduleVersions;
    ShortText creatorName;
    ShortText creatorVersion;

    // Image
    ImageType imageType = ImageType::Generic;
    ImageState state = ImageState::None;
    bool modified = false;  ///< the stored pixel sum did not match the pixels
    FixedText<kMaxCommentLength> comment;
    CompressionMode compressionMode = CompressionMode::None;
    ShortText compressionRatio;
    DateText acquisitionDate;
    TimeText acquisitionTime;
    bool imageFlag = false;  ///< the pixels went through lossy compression earlier
    ShortText imageText;     ///< the ratio of that compression
    DateText contentDate;
    TimeText contentTime;
    double pixelSizeX = 0;  ///< mm
    double pixelSizeY = 0;  ///< mm

    // X-ray images: exposure and display
    uint16_t kV100 = 0;  ///< in 0.01 kV
    uint16_t mA100 = 0;  ///< in 0.01 mA
    uint16_t exposureTimeMs = 0;
    float exposureDose = 0;      ///< mGy.cm2
    float exposureValue1 = 0;    ///< mGy.mm
    int32_t exposureValue2 = 0;  ///< which of the two doses holds: 1 or 2
    int32_t colorMap = 0;
    SLutBlock lut;

    // X-ray images: calibration and detector
    double measurePixelSizeX = 0;  ///< mm; calibrates the measurements
    double measurePixelSizeY = 0;
    int32_t lutPrivateValue = 0;
    ShortText pixelIntensityRelationship;
    int16_t detectorValue = 0;  ///< the sign of that relationship
    float exposureIndicator1 = 0;
    int32_t exposureIndicator2 = 0;
    float exposureIndicator3 = 0;
    LongText detectorManufacturer;
    LongText detectorModel;
    ShortText detectorSerialNumber;
    int32_t detectorType = 0;

    // Camera pictures and scanned images
    SColorAdjustment colorAdjustment;

    // Scanned images
    int32_t scanSource = 0;
    int32_t scColorLUT = 0;  ///< their colour map
    SLutBlock scLut;

    // Intra-oral sensor
    bool sensorPairPresent = false;
    int32_t sensorMode = 0;  ///< the low 4 bits are the setting
    std::array<int32_t, 6> sensorParameters{};

    // Panoramic
    int32_t panoProcessingMode = 0;
    uint16_t panoProgram = 0;
    std::vector<SPanoPair> panoPairs;

    // Cephalometric
    std::array<double, 8> cephValues1{};  ///< lens correction: intensity coefficients
    std::array<double, 8> cephValues2{};  ///< lens correction: distortion coefficients
    int16_t cephShort1 = 0;               ///< lens centre x
    int16_t cephShort2 = 0;               ///< lens centre y
    uint16_t cephUnitCode = 0;            ///< the unit's program
    int16_t cephShort3 = 0;               ///< left side; allows the ruler estimate
    int16_t cephShort4 = 0;               ///< the primary angle
    uint8_t cephByte = 0;                 ///< handed to the ruler estimate
    int32_t cephBrightAreaMode = 0;
    int16_t cephSide = 0;  ///< handed to the lens correction

    // Computed radiography
    SProcessingSettings crProcessing;
    bool crProcessedFlag = false;
    bool crProcessingSwitch = false;
    int32_t crModeValue = 0;  ///< panoramic: the processing mode; intra-oral: the sensor mode
    bool crSensorPairPresent = false;
    int32_t crSensorMode = 0;
    FixedText<63> crScannerText;
    int16_t crScannerValue = 0;

    // Anatomy
    int32_t regionKind = 0;
    int32_t regionValue2 = 0;
    int32_t regionSiteKind = 0;    ///< 1 intra-oral, 2 extra-oral
    int32_t regionLaterality = 0;  ///< 1 right, 2 left, 3 both, 4 unknown
    ShortText regionCode;
    /// In the display notation. The first empty one ends the list.
    std::array<FixedText<2>, kMaxRecordTeeth> toothNumbers;

    // Geometry and annotations
    SOrientation orientation;
    /// x and y of the cut top-left, top-right, bottom-left and bottom-right corners.
    std::array<int32_t, 8> corners{};
    SDrawingList annotations;

    // Enhancement filter
    bool filterEnabled = false;
    bool filterForPresentation = false;  ///< the file's pixels are already processed
    int32_t filterParameter = 0;
    int32_t filterKind = 0;  ///< as requested
    bool filterByte = false;
    int32_t appliedFilterKind = 0;  ///< as last applied; chooses the badge

    // A check against damage and change, not a protection: the pixel sum is part + key.
    uint32_t pixelSumPart = 0;
    uint32_t pixelSumNoise = 0;
    uint32_t pixelSumKey = 0;

    // The sensor pair, accepted only when sum and difference match
    uint32_t sensorPairStored = 0;
    int32_t sensorPairSum = 0;
    int32_t sensorPairDifference = 0;

    int32_t headerVariant = 0;  ///< the inversion mode of the external CR tool

    bool operator==(const SImageMetadata&) const = default;
};

/// One image as it crosses the engine's entry points. It is never stored as bytes.
struct SMOXImage : SImageMetadata {
    /// Has no pixels when only information was read, or after the processor has taken them over.
    SImage image;

    /// A quarter turn exchanges the x and y pixel sizes and toggles this. Circles and implants are
    /// sized by axis, not by direction, and need the sizes as they were.
    bool pixelSizesExchanged = false;

    std::unique_ptr<CachedProcessor> processorCache;
};

}  // namespace odentra
