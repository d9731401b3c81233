#pragma once

// From the record of a version-5 file to the header of its modality.

#include <string_view>

#include "header/headers.h"
#include "header/legacy/legacy_image.h"

namespace odentra {

/// Files do not name their sensor, but its pixel size gives it away.
std::string_view LegacyModelNameFromPixelSize(const SLegacyImageRecord& record);

/// Replaces the header's equipment by the version-5 software and the model, which may be empty.
void SetLegacyEquipment(CHeader& header, std::string_view model);

/// The date, comment and compression.
CInfosImage LegacyImageInfos(const LegacyDescription& record, bool compressed);
CAnatTeethList LegacyTeeth(const LegacyDescription& record);

void FillSensorHeader(const LegacyGreyImage& image, CHeaderNsq& header);
void FillSeriesPreviewHeader(const LegacyGreyImage& image, CHeaderNsq& header);
void FillPanoramicHeader(const LegacyGreyImage& image, CHeaderPano& header);
void FillGreyHeader(const LegacyGreyImage& image, CHeaderSC& header);
void FillColourHeader(const LegacyColorImage& image, CHeader& header);

/// Gives the header the pixel size of the sensor that makes pictures of `size`, or 0.
void SetPixelSizeOfSensor(Size size, CHeaderDX& header);

}  // namespace odentra
