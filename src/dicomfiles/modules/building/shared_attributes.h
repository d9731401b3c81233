#pragma once

// The groups of attributes that several modules carry, each as its table and its writer.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dicom/elements/sequence.h"
#include "dicomfiles/modules/building/module_writer.h"
#include "header/headers.h"

namespace odentra {

/// With dots for commas and without blanks: "6, 13" gives "6.13".
std::string NormaliseVersion(std::string_view version);

/// The two values of Imager Pixel Spacing, row spacing first.
std::vector<std::string> FormatImagerSpacing(const CPixelSize& size);

/// The item for the header's region, or none.
std::vector<CElementSequence> MakeRegionItems(const CHeader& header, bool implicitVr);

bool IsKnownTooth(const CAnatToothNumber& tooth);

/// One item for each of the first ten teeth.
std::vector<CElementSequence> MakeToothItems(const CAnatTeethList& teeth, bool implicitVr);

/// The filter kind and, with a filter, its parameter. The writer's table must have both.
void WriteFilter(ModuleWriter& out, const CInfosFilter& filter);

/// The colour map and the grey LUT's brightness, contrast and inversion.
std::span<const Attribute> DisplayAttributes();
void WriteDisplay(DicomModule& module, const CInfosDisplay& display, const CInfosLUTGray& lut);

/// What every raw radiograph carries: its filter and display, and the gamma, the measuring pixel
/// size, the private value and the corners.
std::span<const Attribute> RawRadiographAttributes();
void WriteRawRadiograph(DicomModule& module, const CHeader& header);

/// The mode and the reference pair of an intra-oral sensor or plate. The mode is left out without
/// a value.
std::span<const Attribute> SensorAttributes();
void WriteSensor(DicomModule& module, SensorPair pair, std::optional<int> mode);

/// The processing mode of a panoramic image.
std::span<const Attribute> PanoProcessAttributes();
void WritePanoProcess(DicomModule& module, const CInfosPanoProcess& process);

}  // namespace odentra
