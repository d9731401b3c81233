/*
 * Holds the attribute tables that several modules share, and turns header values into the texts,
 * numbers and sequence items that fill them. Each table has an accessor, for modules that read it,
 * and a writer, which opens its own ModuleWriter on the module it is given. The raw radiograph
 * table begins with the display rows, so WriteRawRadiograph calls WriteDisplay for those and adds
 * the others itself. The remaining functions format single values or build item lists, where an
 * empty list means there is nothing to write.
 */
#include "dicomfiles/modules/building/shared_attributes.h"

#include <algorithm>
#include <array>

#include "dicom/item_builders.h"
#include "dicom/tooth_codes.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;
using enum Marking;

// The first four rows are taken by count for kDisplay, so a row inserted or moved among them also
// changes what scanned images carry.
constexpr auto kRawRadiograph = std::to_array<Attribute>({
    {PrivateElement::ColourLut, Vr::US, Type1C, IfNotEmpty},
    {PrivateElement::Brightness, Vr::SL, Type1C, IfNotEmpty},
    {PrivateElement::Contrast, Vr::SL, Type1C, IfNotEmpty},
    {PrivateElement::Inverted, Vr::CS, Type1C, IfNotEmpty},

    {PrivateElement::Gamma, Vr::SL, Type1C, IfNotEmpty},
    {PrivateElement::FilterKind, Vr::US, Type1C, IfNotEmpty},
    {PrivateElement::FilterParameter, Vr::SL, Type1C, IfNotEmpty},
    {PrivateElement::MeasurePixelSize, Vr::DS, Type3, IfNotEmpty},
    {PrivateElement::LutPrivateValue, Vr::UL, Type3, IfNotEmpty},
    {PrivateElement::Corners, Vr::SL, Type3, IfNotEmpty},
});

// The rows above the gap, which scanned images have too.
constexpr auto kDisplay = std::span{kRawRadiograph}.first<4>();

constexpr auto kSensor = std::to_array<Attribute>({
    {PrivateElement::SensorFirstValue, Vr::US, Type1, IfNotEmpty},
    {PrivateElement::SensorSecondValue, Vr::US, Type1, IfNotEmpty},
    {PrivateElement::SensorMode, Vr::US, Type1C, IfNotEmpty},
});

constexpr auto kPanoProcess = std::to_array<Attribute>({
    {PrivateElement::PanoProcessingMode, Vr::US, Type1, IfNotEmpty},
});

// A text that is too long loses its fraction; when that is not enough it becomes one millimetre.
std::string FormatSpacing(double millimetres) {
    // A DS holds at most 16 characters, which leaves nine digits before the point:
    // 1234567890.123456 has 17 and is cut to "1234567890".
    constexpr int kDecimals = 6;
    std::string text = FormatFixed(millimetres, kDecimals);
    // Values up to 1 return before the cut, which would turn 0.1 into 0.
    if (FitsIn(Vr::DS, text) || millimetres <= 1) return text;
    text = text.substr(0, text.find('.'));
    return FitsIn(Vr::DS, text) ? text : "1.0";
}

}  // namespace

std::string NormaliseVersion(std::string_view version) {
    std::string normal{version};
    std::erase(normal, ' ');
    std::ranges::replace(normal, ',', '.');
    return normal;
}

// The y value goes first because DICOM puts the spacing between rows before that between columns.
std::vector<std::string> FormatImagerSpacing(const CPixelSize& size) {
    return {FormatSpacing(size.y), FormatSpacing(size.x)};
}

std::vector<CElementSequence> MakeRegionItems(const CHeader& header, bool implicitVr) {
    const CElementSQAnatomicRegion region{header, implicitVr};
    if (!region.IsPresent()) return {};
    return {region};
}

bool IsKnownTooth(const CAnatToothNumber& tooth) {
    return FindToothRow(tooth.GetNumber(), ToothLookup::TwoDigit).has_value();
}

std::vector<CElementSequence> MakeToothItems(const CAnatTeethList& teeth, bool implicitVr) {
    constexpr size_t kMaxTeeth = 10;
    std::vector<CElementSequence> items;
    // Teeth past the tenth are dropped without an error: twelve teeth give ten items, an empty
    // list gives none.
    for (size_t i = 0; i < std::min(teeth.size(), kMaxTeeth); ++i) {
        items.push_back(CElementSQDent{teeth[i], implicitVr});
    }
    return items;
}

void WriteFilter(ModuleWriter& out, const CInfosFilter& filter) {
    const FilterChoice choice = filter.GetFilter();
    out.Integer(PrivateElement::FilterKind, choice.kind);
    // Kind 0 means no filter, and the parameter is then left without a value.
    if (choice.kind != 0) out.Integer(PrivateElement::FilterParameter, choice.parameter);
}

std::span<const Attribute> DisplayAttributes() { return kDisplay; }

void WriteDisplay(DicomModule& module, const CInfosDisplay& display, const CInfosLUTGray& lut) {
    ModuleWriter out{module, kDisplay};
    out.Integer(PrivateElement::ColourLut, display.colorLUT);
    out.Integer(PrivateElement::Brightness, lut.GetBrightness());
    out.Integer(PrivateElement::Contrast, lut.GetContrast());
    out.Flag(PrivateElement::Inverted, lut.GetInversionFlag());
}

std::span<const Attribute> RawRadiographAttributes() { return kRawRadiograph; }

void WriteRawRadiograph(DicomModule& module, const CHeader& header) {
    constexpr int kDigits = 15;
    ModuleWriter out{module, kRawRadiograph};
    // The filter and the corners come from the base header, yet with any other header type nothing
    // at all is written.
    const auto* xray = out.Expect<CHeaderDX>(header);
    if (!xray) return;

    WriteDisplay(module, xray->display, xray->lut);
    out.Integer(PrivateElement::Gamma, xray->lut.GetGamma());
    WriteFilter(out, header.filter);
    if (const CPixelSize& size = xray->measurePixelSize; size.IsValid()) {
        out.Texts(PrivateElement::MeasurePixelSize,
                  {FormatGeneral(size.y, kDigits), FormatGeneral(size.x, kDigits)});
    }
    if (xray->lutPrivateValue != CHeaderDX::kNoPrivateValue) {
        out.Integer(PrivateElement::LutPrivateValue, xray->lutPrivateValue);
    }
    // One presence bit is enough to write the whole coordinate list; only with none set is the row
    // left out.
    if (header.corners.PresenceBits() != 0) {
        const auto coordinates = header.corners.Coordinates();
        out.Integers(PrivateElement::Corners, {coordinates.begin(), coordinates.end()});
    }
}

std::span<const Attribute> SensorAttributes() { return kSensor; }

void WriteSensor(DicomModule& module, SensorPair pair, std::optional<int> mode) {
    ModuleWriter out{module, kSensor};
    out.Integer(PrivateElement::SensorFirstValue, pair.first);
    out.Integer(PrivateElement::SensorSecondValue, pair.second);
    // The test is for presence and not for value, so a mode of 0 is still written.
    if (mode) out.Integer(PrivateElement::SensorMode, *mode);
}

std::span<const Attribute> PanoProcessAttributes() { return kPanoProcess; }

void WritePanoProcess(DicomModule& module, const CInfosPanoProcess& process) {
    ModuleWriter out{module, kPanoProcess};
    // The row is Type 1 and needs a value, so a disabled mode goes out as 0: with processingMode 3
    // but modeEnabled false, the 3 is not kept in the file.
    out.Integer(PrivateElement::PanoProcessingMode,
                process.modeEnabled ? process.processingMode : 0);
}

}  // namespace odentra
