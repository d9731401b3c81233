/*
 * Reads and writes the small modules about how a radiograph was taken. Each module has one table
 * of attributes, which serves both its constructors: the one from a data set passes it to Read,
 * and the one from a header fills the same rows through a ModuleWriter. A writing constructor does
 * not report errors itself; a bad value or a header of the wrong class leaves the module failed,
 * and later writes then do nothing. The units written for the dose are those that the converter's
 * FillExposure turns back into header units.
 */
#include "dicomfiles/modules/acquisition_modules.h"

#include <array>
#include <optional>
#include <string>

#include "dicom/tooth_codes.h"
#include "dicomfiles/modules/building/module_writer.h"
#include "dicomfiles/modules/building/shared_attributes.h"
#include "header/codes/unit_programs.h"
#include "header/headers.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;
using enum Marking;

// In these tables the type is the one used for writing, while the last columns govern reading:
// whether an empty element is taken, and whether the caller's mark is passed on.
constexpr auto kSeries = std::to_array<Attribute>({
    {tags::kPresentationIntentType, Vr::CS, Type1, IfNotEmpty},
});

constexpr auto kAnatomy = std::to_array<Attribute>({
    {tags::kImageLaterality, Vr::CS, Type1, IfNotEmpty, Unmarked},
    {tags::kAnatomicRegionSequence, Vr::SQ, Type2, IfPresent, Unmarked},
});

// Only the detector type is unmarked here, so it alone survives RemoveMarked when the caller asks
// for marking.
constexpr auto kDetector = std::to_array<Attribute>({
    {tags::kDetectorType, Vr::CS, Type2, IfNotEmpty, Unmarked},
    {tags::kImagerPixelSpacing, Vr::DS, Type3, IfNotEmpty},
    {tags::kFieldOfViewOrigin, Vr::DS, Type1C, IfNotEmpty},
    {tags::kFieldOfViewRotation, Vr::DS, Type1C, IfNotEmpty},
    {tags::kFieldOfViewHorizontalFlip, Vr::CS, Type1C, IfNotEmpty},
    {tags::kDetectorManufacturerName, Vr::LO, Type2, IfNotEmpty},
    {tags::kDetectorManufacturerModelName, Vr::LO, Type2, IfNotEmpty},
    {tags::kDetectorId, Vr::SH, Type2, IfNotEmpty},
});

constexpr auto kPositioning = std::to_array<Attribute>({
    {tags::kPositionerType, Vr::CS, Type3, IfPresent, Unmarked},
    {tags::kPositionerPrimaryAngle, Vr::DS, Type3, IfPresent, Unmarked},
});

constexpr auto kDose = std::to_array<Attribute>({
    {tags::kKvp, Vr::DS, Type3, IfPresent},
    {tags::kXRayTubeCurrentInuA, Vr::DS, Type3, IfPresent},
    {tags::kExposureTime, Vr::IS, Type3, IfPresent},
    {tags::kImageAndFluoroscopyAreaDoseProduct, Vr::DS, Type3, IfPresent},
});

// Panoramic and cephalometric headers keep the code in different places. Any other class of header
// gives nothing, and the caller then falls back on the region.
std::optional<int> FindUnitProgramCode(const CHeader& header) {
    if (const auto* pano = dynamic_cast<const CHeaderPano*>(&header)) {
        return pano->pano.programNumber;
    }
    if (const auto* ceph = dynamic_cast<const CHeaderCeph*>(&header)) {
        return ceph->GetInfosCeph().unitProgramCode;
    }
    return std::nullopt;
}

// Tries the most specific source first: the teeth for intraoral images, the unit's program for
// panoramic and cephalometric ones, then the region's laterality.
char ChooseImageLaterality(const CHeader& header) {
    if (IsDigitalIntraOral(header.imageType)) {
        // With no tooth given, both sides are reported; with several, the first one decides.
        if (header.teeth.empty()) return kBothSides;
        return GetToothSide(header.teeth[0].GetNumber(), ToothLookup::TwoDigit);
    }
    if (header.imageType == ImageType::Panoramic || header.imageType == ImageType::Cephalometric) {
        const auto code = FindUnitProgramCode(header);
        // A code that is not among the known programs is not trusted for a side and falls through
        // to the region.
        if (code && FindUnitProgram(*code) >= 0) return GetUnitProgramLaterality(*code);
    }
    constexpr char kUnpaired = 'U';
    switch (header.region.laterality) {
        case Laterality::Right: return kRightSide;
        case Laterality::Left: return kLeftSide;
        case Laterality::Both: return kBothSides;
        default: return kUnpaired;
    }
}

}  // namespace

std::string_view GetDetectorTypeText(DetectorType type) {
    switch (type) {
        case DetectorType::Direct: return "DIRECT";
        case DetectorType::Storage: return "STORAGE";
        case DetectorType::Film: return "FILM";
        default: return "SCINTILLATOR";
    }
}

// Compares against GetDetectorTypeText, so the two directions cannot drift apart. The round trip
// is not exact for None: it is written as "SCINTILLATOR" and reads back as Scintillator.
DetectorType GetDetectorTypeOfText(std::string_view text) {
    for (const DetectorType type : {DetectorType::Direct, DetectorType::Scintillator,
                                    DetectorType::Storage, DetectorType::Film}) {
        if (text == GetDetectorTypeText(type)) return type;
    }
    return DetectorType::None;
}

CDXSeriesModule::CDXSeriesModule(CInfosDicomList& dataSet, bool mark) {
    Read(kSeries, dataSet, mark);
}

CDXSeriesModule::CDXSeriesModule(const CHeader& header, bool implicitVr) : DicomModule{implicitVr} {
    ModuleWriter out{*this, kSeries};
    // Filtered pixels count as ready for viewing; unfiltered ones are declared as still to be
    // processed. The detector module below uses the same flag to decide whether a pixel size is
    // required.
    out.Text(tags::kPresentationIntentType,
             header.filter.filtered ? kForPresentation : kForProcessing);
}

CDXAnatomyImagedModule::CDXAnatomyImagedModule(CInfosDicomList& dataSet, bool mark) {
    Read(kAnatomy, dataSet, mark);
}

CDXAnatomyImagedModule::CDXAnatomyImagedModule(const CHeader& header, bool implicitVr)
    : DicomModule{implicitVr} {
    ModuleWriter out{*this, kAnatomy};
    out.Text(tags::kImageLaterality, std::string{ChooseImageLaterality(header)});
    out.Sequence(tags::kAnatomicRegionSequence, MakeRegionItems(header, implicitVr));
}

CDXDetectorModule::CDXDetectorModule(CInfosDicomList& dataSet, bool mark) {
    Read(kDetector, dataSet, mark);
}

CDXDetectorModule::CDXDetectorModule(const CHeader& header, bool implicitVr)
    : DicomModule{implicitVr} {
    // Stands in for a missing pixel size, but reaches a usable module only when the image is
    // filtered.
    constexpr CPixelSize kUncalibrated{1, 1};
    ModuleWriter out{*this, kDetector};
    const auto* xray = out.Expect<CHeaderDX>(header);
    // Expect has already failed the module; returning avoids the null header.
    if (!xray) return;

    const CDetector& detector = xray->detector;
    out.Text(tags::kDetectorType, GetDetectorTypeText(detector.type));
    const bool hasSize = header.pixelSize != CPixelSize{};
    // No return is needed, as the writer makes nothing more once the module has failed.
    if (!hasSize && !header.filter.filtered) out.Fail();
    out.Texts(tags::kImagerPixelSpacing,
              FormatImagerSpacing(hasSize ? header.pixelSize : kUncalibrated));
    out.Integers(tags::kFieldOfViewOrigin, {0, 0});
    out.Integer(tags::kFieldOfViewRotation, header.orientation.rotationAngle);
    out.Text(tags::kFieldOfViewHorizontalFlip, header.orientation.mirrored ? "YES" : "NO");
    // These names are informative, so one that is too long is left empty instead of failing the
    // module. A serial number of 20 characters exceeds the 16 of SH and is written as empty.
    out.TextOrEmpty(tags::kDetectorManufacturerName, detector.manufacturer);
    out.TextOrEmpty(tags::kDetectorManufacturerModelName, detector.modelName);
    out.TextOrEmpty(tags::kDetectorId, detector.deviceSerialNumber);
}

CDXPositioningModule::CDXPositioningModule(CInfosDicomList& dataSet, bool mark) {
    Read(kPositioning, dataSet, mark);
}

CDXPositioningModule::CDXPositioningModule(const CHeader& header, bool implicitVr)
    : DicomModule{implicitVr} {
    ModuleWriter out{*this, kPositioning};
    // Only a cephalometric image needs a particular header class, for its angle. Every other type
    // is written from the plain header, with angle 0.
    if (header.imageType != ImageType::Cephalometric) {
        const bool panoramic = header.imageType == ImageType::Panoramic;
        out.Text(tags::kPositionerType, panoramic ? "PANORAMIC" : "NONE");
        out.Integer(tags::kPositionerPrimaryAngle, 0);
    } else if (const auto* ceph = out.Expect<CHeaderCeph>(header)) {
        out.Text(tags::kPositionerType, "CEPHALOSTAT");
        out.Integer(tags::kPositionerPrimaryAngle, ceph->GetInfosCeph().primaryAngle);
    }
}

CXRayAcquisitionDoseModule::CXRayAcquisitionDoseModule(CInfosDicomList& dataSet, bool mark) {
    Read(kDose, dataSet, mark);
}

CXRayAcquisitionDoseModule::CXRayAcquisitionDoseModule(const CHeader& header, bool implicitVr)
    : DicomModule{implicitVr} {
    constexpr int kMicroampsPerHundredth = 10;
    constexpr double kMilligraysPerDecigray = 100;
    constexpr int kDoseDecimals = 8;
    ModuleWriter out{*this, kDose};
    const auto* xray = out.Expect<CHeaderDX>(header);
    if (!xray) return;

    const CInfosExp& exposure = xray->exposure;
    // A zero in the header means that nothing is known, so the element is omitted instead of
    // stating 0. 7050 is written as "70.50".
    if (exposure.kV100 != 0) out.Text(tags::kKvp, FormatFixed(exposure.kV100 / 100.0, 2));
    if (exposure.mA100 != 0) {
        // Hundredths of a milliampere to microamperes: 800 becomes 8000. The product is computed
        // as int, so the largest 16-bit value cannot overflow it.
        out.Integer(tags::kXRayTubeCurrentInuA, exposure.mA100 * kMicroampsPerHundredth);
    }
    if (exposure.timeMs != 0) out.Integer(tags::kExposureTime, exposure.timeMs);
    // An area without any dose unit is not written. Otherwise 50 mGy.cm2 becomes "0.50000000" in
    // dGy.cm2. A unit of Length does not hold the area back.
    if (exposure.doseArea != 0 && exposure.doseUnit != DoseUnit::None) {
        out.Texts(tags::kImageAndFluoroscopyAreaDoseProduct,
                  {FormatFixed(exposure.doseArea / kMilligraysPerDecigray, kDoseDecimals)});
    }
}

}  // namespace odentra
