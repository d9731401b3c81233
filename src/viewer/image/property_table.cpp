/*
 * Answers a get or a set of one image property by finding its id in a constant table of rules.
 * AccessProperty packs the image, its record and the wanted number into a Request, asks the rule
 * whether this image has the property, and only then runs the rule's handler. Handlers return the
 * value the record holds afterwards, or nothing to refuse. Those that alter how the pixels look
 * also drop the display bitmap.
 */
#include "viewer/image/property_table.h"

#include <algorithm>
#include <array>

#include "engine/filter_kind.h"
#include "engine/unit_codes.h"
#include "header/codes/sensor_models.h"
#include "viewer/image/entry_table.h"

namespace odentra {
namespace {

using Answer = std::optional<PropertyValue>;

struct Request {
    CMOXWrapperImage::State& image;
    SMOXImage& record;
    bool isSet;
    int32_t number;

    bool IsIn(ImageType family) const { return image.IsIn(family); }
    // Changes nothing itself, so a handler can compare the coming value with the present one
    // before it stores anything. On a get both are the same.
    bool FlagAfter(bool current) const {
        return isSet ? ConvertBoolProperty(number, current) : current;
    }
    void DropDibIf(bool pixelsChanged) const {
        if (pixelsChanged) image.dib.reset();
    }
};

// Which images have a property.

bool Always(const Request& /*request*/) { return true; }
bool ForXRay(const Request& r) { return r.IsIn(kXRayFamily); }
bool ForPlates(const Request& r) { return r.IsIn(ImageType::CR); }

// A stored table has no parameters to read. Setting one replaces the table.
bool ForLutParameter(const Request& r) {
    return ForXRay(r) && (r.isSet || r.record.lut.lutParametric);
}

// Returns a reference, since ChooseMode writes the new mode through it.
int32_t& PanoMode(const Request& r) {
    return ForPlates(r) ? r.record.crModeValue : r.record.panoProcessingMode;
}

// The panoramic test comes first: there mode 0 alone decides, and the kind of table is not asked
// about.
bool ForGamma(const Request& r) {
    if (r.IsIn(ImageType::Panoramic)) return PanoMode(r) == 0;
    return r.IsIn(ImageType::Cephalometric) && ForLutParameter(r);
}

// Only images of the ZT2893 scanner depend on the mode; for other kinds the second test is already
// true.
bool ForFilter(const Request& r) {
    if (!r.IsIn(ImageType::Sensor) && !r.IsIn(ImageType::Panoramic)) return false;
    return GetCRScannerKind(r.record.modelName) != CRScannerKind::ZT2893 ||
           r.record.crModeValue > 0;
}

bool ForCephFilters(const Request& r) {
    return r.IsIn(ImageType::Cephalometric) &&
           (ForPlates(r) || HasCephLensFilters(r.record.deviceSubType));
}

bool ForModes(const Request& r) {
    return r.IsIn(ImageType::Cephalometric) || r.IsIn(ImageType::Panoramic) ||
           r.IsIn(ImageType::Sensor);
}

// A plate can go into the scanner the wrong way round; a fixed detector cannot.
template <ImageType kPlate>
bool ForTurning(const Request& r) {
    return !ForXRay(r) || r.IsIn(ImageType::IntraOral) || r.IsIn(kPlate);
}

// What a property does.

Answer Flag(const Request& r, bool& flag) {
    // On a get this stores the value the flag already has.
    flag = r.FlagAfter(flag);
    return int32_t{flag};
}

// A set converts the number to the field's own type, and the answer is read back from the field,
// so the caller sees what was really stored. The braces compile only for field types that fit an
// int32_t without narrowing.
template <auto kField>
Answer Number(const Request& r) {
    auto& field = r.record.*kField;
    if (r.isSet) field = static_cast<std::remove_reference_t<decltype(field)>>(r.number);
    return int32_t{field};
}

// The view points into the record and must not outlive it. A set changes nothing and only answers.
template <auto kField>
Answer Text(const Request& r) {
    return std::string_view{r.record.*kField};
}

template <int32_t SLutBlock::*kField>
Answer LutParameter(const Request& r) {
    SLutBlock& lut = r.record.lut;
    // Under ForLutParameter a get finds this already true, so only a set turns a stored table into
    // a parametric one.
    lut.lutParametric = true;
    if (r.isSet) lut.*kField = r.number;
    return lut.*kField;
}

Answer Negative(const Request& r) { return Flag(r, r.record.lut.negative); }
Answer AnnotationsShown(const Request& r) { return Flag(r, r.image.annotationsShown); }
Answer LogoShown(const Request& r) { return Flag(r, r.image.logoShown); }
Answer Teeth(const Request& r) { return ToothFields{r.record.toothNumbers}; }

// The pixels decide the size, so a set only answers.
Answer Width(const Request& r) { return r.record.image.width; }
Answer Height(const Request& r) { return r.record.image.height; }

Answer Mirrored(const Request& r) {
    // A reference, so that the last line reads what the record holds after the engine call and not
    // the value that was asked for. When the wanted state is already there, the engine is not
    // called.
    const bool& mirrored = r.record.orientation.mirrored;
    if (r.FlagAfter(mirrored) != mirrored) r.DropDibIf(g_MOXEntryTable.mirrorImage(r.record));
    return int32_t{mirrored};
}

Answer Turn(const Request& r) {
    if (r.isSet) r.DropDibIf(g_MOXEntryTable.rotateImage(r.record, r.number));
    return r.record.orientation.orientationAngle;
}

// The parameter names SImageMetadata because a pointer to an inherited member has the type of the
// base that declares it.
template <bool SImageMetadata::*kField>
Answer ProcessingSwitch(const Request& r) {
    bool& flag = r.record.*kField;
    // Must come before Flag, which overwrites the value compared here.
    r.DropDibIf(r.FlagAfter(flag) != flag);
    return Flag(r, flag);
}

Answer FilterOn(const Request& r) { return ProcessingSwitch<&SMOXImage::filterEnabled>(r); }

// The same switch as FilterOn, seen inverted. With the filter enabled, a set that makes `off` true
// finds the two equal, which means a change: the bitmap goes, filterEnabled becomes false and the
// answer is 1. On a get they always differ, and the record stays as it was.
Answer FilterOff(const Request& r) {
    const bool off = r.FlagAfter(!r.record.filterEnabled);
    r.DropDibIf(off == r.record.filterEnabled);
    r.record.filterEnabled = !off;
    return int32_t{off};
}

// On means that the filter is enabled and of this kind. A set stores the kind even when it
// switches off, so the kinds exclude each other. The bitmap survives only a set that finds this
// filter on and leaves it on.
template <FilterKind kKind>
Answer CephFilter(const Request& r) {
    const bool wasOn = r.record.filterEnabled && FilterKind{r.record.filterKind} == kKind;
    const bool on = r.FlagAfter(wasOn);
    if (r.isSet) {
        r.record.filterKind = static_cast<int32_t>(kKind);
        r.record.filterEnabled = on;
        r.DropDibIf(!(wasOn && on));
    }
    return int32_t{on};
}

// Here modes are another way to work the filter: 0 switches it off, 1 on, and 2 is refused. Where
// the image offers a choice of filters, mode 1 must also pick the kind.
Answer CephMode(const Request& r, int32_t mode) {
    if (mode == 0) return FilterOff(r);
    if (mode == 1) return ForCephFilters(r) ? CephFilter<FilterKind::Enhance>(r) : FilterOn(r);
    return std::nullopt;
}

// A mode is left only by choosing another, so the number that is set does not count.
Answer ChooseMode(const Request& r, int32_t& field, int32_t mode) {
    if (r.isSet) {
        // Compared before the field is overwritten. With mode 2 in the field, a set of mode 0
        // drops the bitmap, stores 0 and answers 1; a later get of mode 2 answers 0.
        r.DropDibIf(field != mode);
        field = mode;
    }
    return int32_t{field == mode};
}

template <int32_t kMode>
Answer ProcessingMode(const Request& r) {
    if (r.IsIn(ImageType::Cephalometric)) return CephMode(r, kMode);
    if (r.IsIn(ImageType::Panoramic)) return ChooseMode(r, PanoMode(r), kMode);

    SMOXImage& record = r.record;
    // Plates and other sensor images each have their own mode field and pair flag, and the two
    // must be chosen alike.
    const bool plate = ForPlates(r);
    const Answer answer = ChooseMode(r, plate ? record.crSensorMode : record.sensorMode, kMode);
    return (plate ? record.crSensorPairPresent : record.sensorPairPresent) ? answer : std::nullopt;
}

// `access` may rely on `isAvailable` having returned true for the same request.
struct PropertyRule {
    PropertyId id;
    bool (*isAvailable)(const Request&);
    Answer (*access)(const Request&);
};

using Id = PropertyId;

// Rows are found by id, so their order is free, but the first match wins and each id needs its own
// row. A missing row would leave a zeroed rule with null functions. Rotate and Flip share a
// handler and differ only in the plates they accept.
constexpr std::array<PropertyRule, kPropertyCount> kProperties{{
    {Id::Contrast, ForLutParameter, LutParameter<&SLutBlock::contrast>},
    {Id::Brightness, ForLutParameter, LutParameter<&SLutBlock::brightness>},
    {Id::Gamma, ForGamma, LutParameter<&SLutBlock::gamma>},
    {Id::Negative, ForXRay, Negative},
    {Id::ColourMap, ForXRay, Number<&SMOXImage::colorMap>},
    {Id::AnnotationsShown, Always, AnnotationsShown},
    {Id::LogoShown, Always, LogoShown},
    {Id::Mirrored, Always, Mirrored},
    {Id::FileName, Always, Text<&SMOXImage::fileName>},
    {Id::AcquisitionDate, Always, Text<&SMOXImage::acquisitionDate>},
    {Id::Comment, Always, Text<&SMOXImage::comment>},
    {Id::ToothNumbers, Always, Teeth},
    {Id::Width, Always, Width},
    {Id::Height, Always, Height},
    {Id::FilterOn, ForFilter, FilterOn},
    {Id::CephBoneFilter, ForCephFilters, CephFilter<FilterKind::CephBone>},
    {Id::CephEdgesFilter, ForCephFilters, CephFilter<FilterKind::CephEdges>},
    {Id::ProcessingMode0, ForModes, ProcessingMode<0>},
    {Id::ProcessingMode1, ForModes, ProcessingMode<1>},
    {Id::ProcessingMode2, ForModes, ProcessingMode<2>},
    {Id::Rotate, ForTurning<ImageType::CRCephalometric>, Turn},
    {Id::Flip, ForTurning<ImageType::CRPanoramic>, Turn},
    {Id::TubeVoltage, ForXRay, Number<&SMOXImage::kV100>},
    {Id::TubeCurrent, ForXRay, Number<&SMOXImage::mA100>},
    {Id::ExposureTime, ForXRay, Number<&SMOXImage::exposureTimeMs>},
    {Id::PatientFamilyName, Always, Text<&SMOXImage::patientFamilyName>},
    {Id::PatientGivenName, Always, Text<&SMOXImage::patientGivenName>},
    {Id::CRProcessing, ForPlates, ProcessingSwitch<&SMOXImage::crProcessingSwitch>},
}};

}  // namespace

Answer AccessProperty(CMOXWrapperImage::State& image, PropertyId id, Access access,
                      int32_t number) {
    const Request request{image, image.records[0], access == Access::Set, number};
    const auto* rule = std::ranges::find(kProperties, id, &PropertyRule::id);
    if (rule == kProperties.end() || !rule->isAvailable(request)) return std::nullopt;
    return rule->access(request);
}

}  // namespace odentra
