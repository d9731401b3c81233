/*
 * Lists the printable and settable members of a record once, so that printing and setting cannot
 * drift apart. ForEachField hands the visitor a name and a reference to the member, group by
 * group; RecordToJson reads through that reference and SetField writes through it. The order of
 * the lines is the order of the keys in the JSON. A member added to the record stays out of both
 * until it gets a line here, and its type then needs a ToJson overload.
 */
#pragma once

// The text and number fields of an image record under their own names, for printing and setting.

#include "records/image_record.h"

namespace odentra::driver {

// The key is the member's own name without its owner, so the width in record.image becomes
// "width". Renaming a member therefore changes both the JSON key and the name that --set accepts.
// Names must be unique across the three groups: a second field of the same name would repeat the
// key, and SetField, which does not stop at the first match, would write both.
#define ODENTRA_FIELD(owner, name) visit(#name, (owner).name)

// The visitor comes by reference, so one object passes through the three groups and any state it
// holds carries over. It must accept text as well as numbers.
template <typename Visitor>
void VisitIdentityFields(SMOXImage& record, Visitor& visit) {
    ODENTRA_FIELD(record, patientFamilyName);
    ODENTRA_FIELD(record, patientMiddleName);
    ODENTRA_FIELD(record, patientGivenName);
    ODENTRA_FIELD(record, patientNamePrefix);
    ODENTRA_FIELD(record, patientNameSuffix);
    ODENTRA_FIELD(record, patientSex);
    ODENTRA_FIELD(record, patientBirthDate);
    ODENTRA_FIELD(record, patientDirectory);
    ODENTRA_FIELD(record, patientID);
    ODENTRA_FIELD(record, otherPatientID1);
    ODENTRA_FIELD(record, otherPatientID2);
    ODENTRA_FIELD(record, otherPatientID3);
    ODENTRA_FIELD(record, patientSecondPath);
    ODENTRA_FIELD(record, referringPhysician);
    ODENTRA_FIELD(record, studyDescription);
    ODENTRA_FIELD(record, studyDate);
    ODENTRA_FIELD(record, studyTime);
    ODENTRA_FIELD(record, studyInstanceUID);
    ODENTRA_FIELD(record, accessionNumber);
    ODENTRA_FIELD(record, studyID);
    ODENTRA_FIELD(record, procedureStepText);
    ODENTRA_FIELD(record, scheduledStepDescription);
    ODENTRA_FIELD(record, scheduledStepID);
    ODENTRA_FIELD(record, requestedProcedureID);
    ODENTRA_FIELD(record, seriesDate);
    ODENTRA_FIELD(record, seriesTime);
    ODENTRA_FIELD(record, seriesNumber);
    ODENTRA_FIELD(record, seriesInstanceUID);
    ODENTRA_FIELD(record, sopInstanceUID);
    ODENTRA_FIELD(record, fileName);
    ODENTRA_FIELD(record, instanceNumber);
    ODENTRA_FIELD(record, sourceImageUID);
    ODENTRA_FIELD(record, sourceImageType);
    ODENTRA_FIELD(record, sourceImageFlag);
    ODENTRA_FIELD(record, performingPhysician);
    ODENTRA_FIELD(record, manufacturer);
    ODENTRA_FIELD(record, modelName);
    ODENTRA_FIELD(record, deviceSerialNumber);
    ODENTRA_FIELD(record, softwareName);
    ODENTRA_FIELD(record, softwareVersion);
    ODENTRA_FIELD(record, calibrationDate);
    ODENTRA_FIELD(record, calibrationTime);
    ODENTRA_FIELD(record, institutionName);
    ODENTRA_FIELD(record, stationName);
    // Listed with 2 before 1, and the JSON shows them in that order.
    ODENTRA_FIELD(record, privateText2);
    ODENTRA_FIELD(record, privateText1);
    ODENTRA_FIELD(record, departmentName);
    ODENTRA_FIELD(record, equipmentValue);
    ODENTRA_FIELD(record, deviceSubType);
    ODENTRA_FIELD(record, moduleVersions);
    ODENTRA_FIELD(record, creatorName);
    ODENTRA_FIELD(record, creatorVersion);
}

template <typename Visitor>
void VisitImageFields(SMOXImage& record, Visitor& visit) {
    // The size members sit in the nested image but print beside the record's own. Setting one
    // changes just the number; the pixel buffer is neither resized nor converted.
    ODENTRA_FIELD(record.image, width);
    ODENTRA_FIELD(record.image, height);
    ODENTRA_FIELD(record.image, samples);
    ODENTRA_FIELD(record.image, bits);
    ODENTRA_FIELD(record, imageType);
    ODENTRA_FIELD(record, state);
    ODENTRA_FIELD(record, modified);
    ODENTRA_FIELD(record, comment);
    ODENTRA_FIELD(record, compressionMode);
    ODENTRA_FIELD(record, compressionRatio);
    ODENTRA_FIELD(record, acquisitionDate);
    ODENTRA_FIELD(record, acquisitionTime);
    ODENTRA_FIELD(record, imageFlag);
    ODENTRA_FIELD(record, imageText);
    ODENTRA_FIELD(record, contentDate);
    ODENTRA_FIELD(record, contentTime);
    ODENTRA_FIELD(record, pixelSizeX);
    ODENTRA_FIELD(record, pixelSizeY);
    ODENTRA_FIELD(record, kV100);
    ODENTRA_FIELD(record, mA100);
    ODENTRA_FIELD(record, exposureTimeMs);
    ODENTRA_FIELD(record, exposureDose);
    ODENTRA_FIELD(record, exposureValue1);
    ODENTRA_FIELD(record, exposureValue2);
    ODENTRA_FIELD(record, colorMap);
    ODENTRA_FIELD(record, measurePixelSizeX);
    ODENTRA_FIELD(record, measurePixelSizeY);
    ODENTRA_FIELD(record, lutPrivateValue);
    ODENTRA_FIELD(record, pixelIntensityRelationship);
    ODENTRA_FIELD(record, detectorValue);
    ODENTRA_FIELD(record, exposureIndicator1);
    ODENTRA_FIELD(record, exposureIndicator2);
    ODENTRA_FIELD(record, exposureIndicator3);
    ODENTRA_FIELD(record, detectorManufacturer);
    ODENTRA_FIELD(record, detectorModel);
    ODENTRA_FIELD(record, detectorSerialNumber);
    ODENTRA_FIELD(record, detectorType);
    ODENTRA_FIELD(record, scanSource);
    ODENTRA_FIELD(record, scColorLUT);

    // A record holds two blocks, and its type picks the one that is shown and set under the same
    // seven names. The type is read on each visit, so after --set imageType=N a later --set
    // gamma=2 reaches the block that the new type selects. The names do not depend on the type,
    // which lets SetStep test them on a blank record.
    SLutBlock& lut = IsScanned(record.imageType) ? record.scLut : record.lut;
    ODENTRA_FIELD(lut, brightness);
    ODENTRA_FIELD(lut, contrast);
    ODENTRA_FIELD(lut, gamma);
    ODENTRA_FIELD(lut, negative);
    ODENTRA_FIELD(lut, lutTableSize);
    ODENTRA_FIELD(lut, lutParametric);
    ODENTRA_FIELD(lut, lutLinear);
}

template <typename Visitor>
void VisitProcessingFields(SMOXImage& record, Visitor& visit) {
    ODENTRA_FIELD(record, sensorPairPresent);
    ODENTRA_FIELD(record, sensorMode);
    ODENTRA_FIELD(record, sensorParameters);
    ODENTRA_FIELD(record, panoProcessingMode);
    ODENTRA_FIELD(record, panoProgram);
    ODENTRA_FIELD(record, cephValues1);
    ODENTRA_FIELD(record, cephValues2);
    ODENTRA_FIELD(record, cephShort1);
    ODENTRA_FIELD(record, cephShort2);
    ODENTRA_FIELD(record, cephUnitCode);
    ODENTRA_FIELD(record, cephShort3);
    ODENTRA_FIELD(record, cephShort4);
    ODENTRA_FIELD(record, cephByte);
    ODENTRA_FIELD(record, cephBrightAreaMode);
    ODENTRA_FIELD(record, cephSide);
    ODENTRA_FIELD(record, crProcessedFlag);
    ODENTRA_FIELD(record, crProcessingSwitch);
    ODENTRA_FIELD(record, crModeValue);
    ODENTRA_FIELD(record, crSensorPairPresent);
    ODENTRA_FIELD(record, crSensorMode);
    ODENTRA_FIELD(record, crScannerText);
    ODENTRA_FIELD(record, crScannerValue);
    ODENTRA_FIELD(record, regionKind);
    ODENTRA_FIELD(record, regionValue2);
    ODENTRA_FIELD(record, regionSiteKind);
    ODENTRA_FIELD(record, regionLaterality);
    ODENTRA_FIELD(record, regionCode);
    ODENTRA_FIELD(record, toothNumbers);
    ODENTRA_FIELD(record, corners);
    ODENTRA_FIELD(record, filterEnabled);
    ODENTRA_FIELD(record, filterForPresentation);
    ODENTRA_FIELD(record, filterParameter);
    ODENTRA_FIELD(record, filterKind);
    ODENTRA_FIELD(record, filterByte);
    ODENTRA_FIELD(record, appliedFilterKind);
    ODENTRA_FIELD(record, pixelSumPart);
    ODENTRA_FIELD(record, pixelSumNoise);
    ODENTRA_FIELD(record, pixelSumKey);
    ODENTRA_FIELD(record, sensorPairStored);
    ODENTRA_FIELD(record, sensorPairSum);
    ODENTRA_FIELD(record, sensorPairDifference);
    ODENTRA_FIELD(record, headerVariant);
    // Flattened like the image size, so these go by their bare names. --set mirrored=1 writes the
    // member and turns no pixels, whereas --mirror calls the engine.
    ODENTRA_FIELD(record.orientation, mirrored);
    ODENTRA_FIELD(record.orientation, flipped);
    ODENTRA_FIELD(record.orientation, orientationAngle);
    ODENTRA_FIELD(record.orientation, rotationAngle);
}

#undef ODENTRA_FIELD

/// Calls `visit(name, field)` for each of them.
template <typename Visitor>
void ForEachField(SMOXImage& record, Visitor visit) {
    // The groups run in this order, which puts the identity keys first in the JSON. The visitor is
    // this function's own copy, so a result has to leave it through captured references.
    VisitIdentityFields(record, visit);
    VisitImageFields(record, visit);
    VisitProcessingFields(record, visit);
}

}  // namespace odentra::driver
