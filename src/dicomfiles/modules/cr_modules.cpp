/*
 * Moves computed radiographs between CHeaderCR and the CR series and image modules. The image
 * modules build on each other: the base class handles the window or table, region, teeth and
 * spacing, the next adds the private elements, and the intra-oral and panoramic ones each add a
 * shared group. Private elements depend on the private block, which is set after the base part is
 * done and before the first private table is read or written. Body part and view are kept in the
 * header as codes, which are positions in two text tables.
 */
#include "dicomfiles/modules/cr_modules.h"

#include <array>

#include "dicomfiles/modules/acquisition_modules.h"
#include "dicomfiles/modules/building/module_writer.h"
#include "dicomfiles/modules/building/shared_attributes.h"
#include "header/headers.h"
#include "platform/text.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;
using enum Marking;

constexpr auto kSeries = std::to_array<Attribute>({
    {tags::kBodyPartExamined, Vr::CS, Type2, IfNotEmpty},
    {tags::kViewPosition, Vr::CS, Type2, IfNotEmpty},
    {tags::kPlateType, Vr::SH, Type3, IfNotEmpty},
});

constexpr auto kImage = std::to_array<Attribute>({
    {tags::kAnatomicRegionSequence, Vr::SQ, Type2, IfPresent},
    {tags::kPrimaryAnatomicStructureSequence, Vr::SQ, Type1C, IfPresent},
    {tags::kImagerPixelSpacing, Vr::DS, Type3, IfNotEmpty},
});

// Only ReadRescale uses this table; the writing constructor stores no rescale.
constexpr auto kRescale = std::to_array<Attribute>({
    {tags::kRescaleIntercept, Vr::DS, Type1, IfNotEmpty},
    {tags::kRescaleSlope, Vr::DS, Type1, IfNotEmpty},
});

constexpr auto kPrivateDetector = std::to_array<Attribute>({
    {PrivateElement::DetectorManufacturer, Vr::LO, Type2, IfNotEmpty},
    {PrivateElement::DetectorModel, Vr::LO, Type2, IfNotEmpty},
    {PrivateElement::DetectorSerialNumber, Vr::SH, Type2, IfNotEmpty},
    {PrivateElement::Rotation, Vr::DS, Type3, IfPresent, Unmarked},
    {PrivateElement::DetectorType, Vr::CS, Type2, IfNotEmpty},
});

// A text's position is its code.
constexpr auto kBodyParts = std::to_array<std::string_view>(
    {"",          "SKULL",  "HAND",     "JAW",   "HEAD",     "CSPINE", "TSPINE",
     "LSPINE",    "SSPINE", "COCCYX",   "CHEST", "CLAVICLE", "BREAST", "ABDOMEN",
     "PELVIS",    "HIP",    "SHOULDER", "ELBOW", "KNEE",     "ANKLE",  "FOOT",
     "EXTREMITY", "HEART",  "NECK",     "LEG",   "ARM"});
// Position 0 is the empty text, so code 0 means no view, and "PA" is 2. New texts belong at the
// end of either table, because an insertion would shift the codes that headers already hold.
constexpr auto kViewPositions =
    std::to_array<std::string_view>({"", "AP", "PA", "LL", "RL", "RLD", "LLD", "RLO", "LLO"});

std::string_view TextOfCode(std::span<const std::string_view> texts, int code) {
    // The cast makes a negative code a huge index, so a single comparison covers both ends: with
    // the 26 body parts, -1 and 26 both give an empty text.
    const auto index = static_cast<size_t>(code);
    return index < texts.size() ? texts[index] : "";
}

// "jaw" gives 3. Unknown and empty texts both give 0, so an unknown text cannot be recovered from
// its code.
int CodeOfText(std::span<const std::string_view> texts, std::string_view text) {
    for (size_t code = 0; code < texts.size(); ++code) {
        if (EqualsIgnoringCase(texts[code], text)) return static_cast<int>(code);
    }
    return 0;
}

// The image type decides where it names a plate. For other types the body part does: "JAW" gives
// an intra-oral plate when the header lists teeth and a panoramic one when it does not. An empty
// result means no plate type.
std::string_view ChoosePlateType(const CHeader& header, std::string_view bodyPart) {
    switch (header.imageType) {
        case ImageType::CRIntraOral: return "ZTV IO";
        case ImageType::CRPanoramic: return "ZTV PANO";
        case ImageType::CRCephalometric: return "ZTV CEPH";
        default: break;
    }
    if (header.equipment.manufacturer == "Quenz") return {};
    if (bodyPart == "SKULL") return "Quenz CEPH";
    if (bodyPart == "JAW") return header.teeth.empty() ? "Quenz PANO" : "Quenz IO";
    return {};
}

// Runs before MakeToothItems applies its limit of ten, so unknown numbers do not use up places:
// with two unknown among twelve different teeth, the ten known ones are all written.
CAnatTeethList KeepKnownTeeth(const CAnatTeethList& teeth) {
    CAnatTeethList known;
    for (const CAnatToothNumber& tooth : teeth) {
        if (IsKnownTooth(tooth)) known.AddNumber(tooth);
    }
    return known;
}

}  // namespace

int GetBodyPartCode(std::string_view text) { return CodeOfText(kBodyParts, text); }
int GetViewPositionCode(std::string_view text) { return CodeOfText(kViewPositions, text); }

CCRSeriesModule::CCRSeriesModule(CInfosDicomList& dataSet, bool mark) {
    Read(kSeries, dataSet, mark);
}

CCRSeriesModule::CCRSeriesModule(const CHeader& header, bool implicitVr) : DicomModule{implicitVr} {
    ModuleWriter out{*this, kSeries};
    const auto* plate = out.Expect<CHeaderCR>(header);
    if (!plate) return;

    const std::string_view bodyPart = TextOfCode(kBodyParts, plate->crProcessing.first);
    out.Text(tags::kBodyPartExamined, bodyPart);
    out.Text(tags::kViewPosition, TextOfCode(kViewPositions, plate->crProcessing.second));
    out.OptionalText(tags::kPlateType, ChoosePlateType(header, bodyPart));
}

CCRImageModule::CCRImageModule(CInfosDicomList& dataSet, bool mark)
    : CCRImageModule{dataSet, mark, /*forPresentation=*/true} {}

CCRImageModule::CCRImageModule(CInfosDicomList& dataSet, bool mark, bool forPresentation) {
    // The rescale has to be read first, because the window and the table are converted with it.
    // Without presentation it is not read at all, so a falling slope or a Modality LUT cannot
    // refuse the plate.
    const Rescale rescale = forPresentation ? ReadRescale(dataSet, mark) : Rescale{};
    ReadWindowOrVoiLut(dataSet, mark, EntryBits::SixteenOrStored, rescale);
    Read(kImage, dataSet, mark);
}

Rescale CCRImageModule::ReadRescale(CInfosDicomList& dataSet, bool mark) {
    Read(kRescale, dataSet, mark);
    // Missing numbers count as slope 1 and intercept 0, which change nothing. With slope 2 and
    // intercept -1000, a stored 600 becomes 200, and (200 + 1000) / 2 leads back to 600. A slope
    // of 0 would send every stored value to the intercept, with no way back.
    const Rescale rescale{.slope = GetDouble(tags::kRescaleSlope).value_or(1),
                          .intercept = GetDouble(tags::kRescaleIntercept).value_or(0)};
    // Only a rising line can be taken back to the stored values.
    if (rescale.slope <= 0 || HasModalityLut(dataSet)) {
        Fail(ModuleStatus::Unsupported);
    }
    return rescale;
}

CCRImageModule::CCRImageModule(const CHeader& header, bool implicitVr) : VoiModule{implicitVr} {
    ModuleWriter out{*this, kImage};
    const auto* plate = out.Expect<CHeaderCR>(header);
    if (!plate) return;

    // With crFlag set the table is left out too, so the file then has neither window nor VOI LUT.
    if (!plate->crFlag) WriteVoiLut(plate->lut, header.bitsPerSample);
    if (auto region = MakeRegionItems(header, implicitVr); !region.empty()) {
        out.Sequence(tags::kAnatomicRegionSequence, std::move(region));
    }
    if (!header.teeth.empty()) {
        out.Sequence(tags::kPrimaryAnatomicStructureSequence,
                     MakeToothItems(KeepKnownTeeth(header.teeth), implicitVr));
    }
    // A default size means that none is known, and the Type 3 row may then be missing.
    if (header.pixelSize != CPixelSize{}) {
        out.Texts(tags::kImagerPixelSpacing, FormatImagerSpacing(header.pixelSize));
    }
}

CCRImageModuleBelvix::CCRImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock,
                                           bool mark)
    : CCRImageModule{dataSet, mark, /*forPresentation=*/false} {
    // Must come before both reads, since the block is part of the tag of every private element.
    SetPrivateBlock(privateBlock);
    Read(RawRadiographAttributes(), dataSet, mark);
    Read(kPrivateDetector, dataSet, mark);
}

CCRImageModuleBelvix::CCRImageModuleBelvix(const CHeader& header, uint16_t privateBlock,
                                           bool implicitVr)
    : CCRImageModule{header, implicitVr} {
    SetPrivateBlock(privateBlock);
    ModuleWriter out{*this, kPrivateDetector};
    const auto* plate = out.Expect<CHeaderCR>(header);
    if (!plate) return;

    // Uses a writer of its own on the same module, because `out` only covers the detector table.
    WriteRawRadiograph(*this, header);
    const CDetector& detector = plate->detector;
    out.TextOrEmpty(PrivateElement::DetectorManufacturer, detector.manufacturer);
    out.TextOrEmpty(PrivateElement::DetectorModel, detector.modelName);
    out.TextOrEmpty(PrivateElement::DetectorSerialNumber, detector.deviceSerialNumber);
    out.Integer(PrivateElement::Rotation, header.orientation.rotationAngle);
    out.Text(PrivateElement::DetectorType, GetDetectorTypeText(detector.type));
}

CCRIOImageModuleBelvix::CCRIOImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock,
                                               bool mark)
    : CCRImageModuleBelvix{dataSet, privateBlock, mark} {
    // The base constructor has already set the private block, so these private rows can be read
    // straight away.
    Read(SensorAttributes(), dataSet, mark);
}

CCRIOImageModuleBelvix::CCRIOImageModuleBelvix(const CHeader& header, uint16_t privateBlock,
                                               bool implicitVr)
    : CCRImageModuleBelvix{header, privateBlock, implicitVr} {
    // The base accepts any CHeaderCR, so the narrower type is checked here. With another header
    // the module fails as BadValue, after the base has already written its elements.
    if (const auto* plate = dynamic_cast<const CHeaderCRIO*>(&header)) {
        WriteSensor(*this, plate->sensor.GetSensorPair(),
                    plate->sensor.GetSensorMode(/*withHighBits=*/true));
    } else {
        Fail(ModuleStatus::BadValue);
    }
}

CCRPANOImageModuleBelvix::CCRPANOImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock,
                                                   bool mark)
    : CCRImageModuleBelvix{dataSet, privateBlock, mark} {
    Read(PanoProcessAttributes(), dataSet, mark);
}

CCRPANOImageModuleBelvix::CCRPANOImageModuleBelvix(const CHeader& header, uint16_t privateBlock,
                                                   bool implicitVr)
    : CCRImageModuleBelvix{header, privateBlock, implicitVr} {
    // As with the intra-oral plates, the base has run by now and only the narrower header type is
    // left to check.
    if (const auto* plate = dynamic_cast<const CHeaderCRPano*>(&header)) {
        WritePanoProcess(*this, plate->panoProcess);
    } else {
        Fail(ModuleStatus::BadValue);
    }
}

}  // namespace odentra
