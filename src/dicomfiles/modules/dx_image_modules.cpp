/*
 * Reads and writes the attributes that turn the stored values of a digital radiograph into
 * displayed grey levels, with the private elements of raw images on top. The constructors chain:
 * the base handles the public attributes, the next class sets the private block and adds the
 * raw-radiograph elements, and the panoramic and cephalometric classes add their own tables. One
 * table per level serves both directions. In both directions the defaults go in first and are then
 * overwritten by what the file or the header states.
 */
#include "dicomfiles/modules/dx_image_modules.h"

#include <array>
#include <utility>

#include "dicomfiles/modules/building/module_writer.h"
#include "dicomfiles/modules/building/shared_attributes.h"
#include "header/headers.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;

constexpr auto kDxImage = std::to_array<Attribute>({
    {tags::kPixelIntensityRelationship, Vr::CS, Type1, IfNotEmpty},
    {tags::kPixelIntensityRelationshipSign, Vr::SS, Type1, IfNotEmpty},
    {tags::kRescaleIntercept, Vr::DS, Type1, IfNotEmpty},
    {tags::kRescaleSlope, Vr::DS, Type1, IfNotEmpty},
    {tags::kRescaleType, Vr::LO, Type1, IfNotEmpty},
    {tags::kPresentationLutShape, Vr::CS, Type1, IfNotEmpty},
    {tags::kBurnedInAnnotation, Vr::CS, Type1, IfNotEmpty},
    {tags::kAcquisitionContextSequence, Vr::SQ, Type2, IfPresent},
    {tags::kAcquisitionDeviceProcessingCode, Vr::LO, Type3, IfPresent},
});

// What holds unless a file or a header says otherwise.
constexpr auto kDefaults = std::to_array<std::pair<Tag, std::string_view>>({
    {tags::kPixelIntensityRelationship, "LIN"},
    {tags::kRescaleIntercept, "0"},
    {tags::kRescaleSlope, "1"},
    {tags::kRescaleType, "US"},
    {tags::kPresentationLutShape, "IDENTITY"},
});

// The pair count is always written, but the pairs themselves only when there are some, hence their
// conditional type.
constexpr auto kPano = std::to_array<Attribute>({
    {PrivateElement::UnitProgram, Vr::US, Type1, IfNotEmpty},
    {PrivateElement::PanoPairCount, Vr::US, Type2, IfNotEmpty},
    {PrivateElement::PanoPairs, Vr::SS, Type1C, IfNotEmpty},
    {PrivateElement::DoseLength, Vr::FL, Type3, IfNotEmpty},
});

// The bright-area kind is conditional: it is written only when the header says that a mode was
// set.
constexpr auto kCeph = std::to_array<Attribute>({
    {PrivateElement::UnitProgram, Vr::US, Type1, IfNotEmpty},
    {PrivateElement::CephFirstValues, Vr::FD, Type1, IfNotEmpty},
    {PrivateElement::CephSecondValues, Vr::FD, Type1, IfNotEmpty},
    {PrivateElement::CephCentre, Vr::US, Type1, IfNotEmpty},
    {PrivateElement::CephBrightAreaFirstKind, Vr::CS, Type1C, IfNotEmpty},
    {PrivateElement::CephRulerFlag, Vr::CS, Type3, IfNotEmpty},
    {PrivateElement::CephLensSide, Vr::US, Type3, IfNotEmpty},
});

// The writer must be bound to `kDxImage`, which holds all these tags. The sign of the relationship
// is left to the callers, as it is an integer and differs between reading and writing.
void WriteDefaults(ModuleWriter& out) {
    for (const auto& [tag, text] : kDefaults) out.Text(tag, text);
}

// The types whose headers supply a processing code; for the others the optional element is left
// out.
bool HasProcessingCode(ImageType type) {
    return type == ImageType::Sensor || type == ImageType::Panoramic ||
           type == ImageType::Cephalometric;
}

}  // namespace

// The defaults have to be in place before `Read`, so that the file's own values replace them and
// not the other way round.
CDXImageModule::CDXImageModule(CInfosDicomList& dataSet, bool mark) {
    ModuleWriter defaults{*this, kDxImage};
    WriteDefaults(defaults);
    // Assumed for files that do not state a sign; written files state -1.
    defaults.Integer(tags::kPixelIntensityRelationshipSign, 1);

    Read(kDxImage, dataSet, mark);
    // Runs after the defaults and the file are merged: a file without rescale attributes has "0"
    // and "1" here and passes, while one with an intercept of -1024 is refused. The Modality LUT
    // is looked up in the data set itself because `kDxImage` has no entry for it.
    if (GetDouble(tags::kRescaleIntercept) != 0.0 || GetDouble(tags::kRescaleSlope) != 1.0 ||
        HasModalityLut(dataSet)) {
        Fail(ModuleStatus::Unsupported);
    }
    ReadWindowOrVoiLut(dataSet, mark, EntryBits::Sixteen);
}

CDXImageModule::CDXImageModule(const CHeader& header, bool implicitVr) : VoiModule{implicitVr} {
    ModuleWriter out{*this, kDxImage};
    // A header of another class yields null, and the module ends here without any of its elements.
    const auto* xray = out.Expect<CHeaderDX>(header);
    if (!xray) return;

    WriteDefaults(out);
    // A text that does not fit a CS element is passed over, which leaves the default "LIN"
    // standing.
    if (FitsIn(Vr::CS, xray->pixelIntensityRelationship)) {
        out.Text(tags::kPixelIntensityRelationship, xray->pixelIntensityRelationship);
    }
    // Whatever the header's sign is: peers may rely on it.
    out.Integer(tags::kPixelIntensityRelationshipSign, -1);
    // Replaces the "IDENTITY" that the defaults put there.
    if (xray->lut.IsInverted()) out.Text(tags::kPresentationLutShape, "INVERSE");
    out.Text(tags::kBurnedInAnnotation, "NO");
    // Type 2 allows the sequence to be present without items.
    out.Sequence(tags::kAcquisitionContextSequence);
    if (HasProcessingCode(header.imageType)) {
        out.Integer(tags::kAcquisitionDeviceProcessingCode, header.equipment.processingCode);
    }

    if (!header.filter.filtered) return;
    // A window can describe only a straight line, so any other curve has to be stored as a table.
    if (xray->lut.IsLinear()) {
        WriteWindow(xray->lut, header.bitsPerSample);
    } else {
        WriteVoiLut(xray->lut, header.bitsPerSample);
    }
}

CDXImageModuleBelvix::CDXImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock,
                                           bool mark)
    : CDXImageModule{dataSet, mark} {
    // The private elements are located by their block, so it must be set before they are read. The
    // base needs no block, as its table holds only public tags.
    SetPrivateBlock(privateBlock);
    Read(RawRadiographAttributes(), dataSet, mark);
}

CDXImageModuleBelvix::CDXImageModuleBelvix(const CHeader& header, uint16_t privateBlock,
                                           bool implicitVr)
    : CDXImageModule{header, implicitVr} {
    // As in reading, the block comes before the first private element.
    SetPrivateBlock(privateBlock);
    WriteRawRadiograph(*this, header);
}

CPANOImageModuleBelvix::CPANOImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock,
                                               bool mark)
    : CDXImageModuleBelvix{dataSet, privateBlock, mark} {
    // The block is already set by the base constructor, so both private tables can be read at
    // once.
    Read(kPano, dataSet, mark);
    Read(PanoProcessAttributes(), dataSet, mark);
}

CPANOImageModuleBelvix::CPANOImageModuleBelvix(const CHeader& header, uint16_t privateBlock,
                                               bool implicitVr)
    : CDXImageModuleBelvix{header, privateBlock, implicitVr} {
    // A second writer on the same module, bound to the panoramic table; the base has finished with
    // its own.
    ModuleWriter out{*this, kPano};
    const auto* typed = out.Expect<CHeaderPano>(header);
    if (!typed) return;

    const std::vector<SPanoPair>& pairs = typed->pano.GetValuePairs();
    std::vector<int64_t> values;
    // Flattens the pairs into one list, first value before second: (3, -4) and (5, 6) become 3,
    // -4, 5, 6.
    for (const SPanoPair& pair : pairs) values.insert(values.end(), {pair.first, pair.second});

    out.Integer(PrivateElement::UnitProgram, typed->pano.programNumber);
    // Counts pairs, not values: the four values of the example above give 2.
    out.Integer(PrivateElement::PanoPairCount, std::ssize(pairs));
    if (!values.empty()) out.Integers(PrivateElement::PanoPairs, values);
    // Other dose units have no place in this element, so it is left out for them.
    if (typed->exposure.doseUnit == DoseUnit::Length) {
        out.Reals(PrivateElement::DoseLength, std::array<double, 1>{typed->exposure.doseLength});
    }
    WritePanoProcess(*this, typed->panoProcess);
}

CCEPHALOImageModuleBelvix::CCEPHALOImageModuleBelvix(CInfosDicomList& dataSet,
                                                     uint16_t privateBlock, bool mark)
    : CDXImageModuleBelvix{dataSet, privateBlock, mark} {
    // Like the panoramic class, relies on the base having set the private block.
    Read(kCeph, dataSet, mark);
}

CCEPHALOImageModuleBelvix::CCEPHALOImageModuleBelvix(const CHeader& header, uint16_t privateBlock,
                                                     bool implicitVr)
    : CDXImageModuleBelvix{header, privateBlock, implicitVr} {
    ModuleWriter out{*this, kCeph};
    const auto* typed = out.Expect<CHeaderCeph>(header);
    if (!typed) return;

    const CInfosCeph& ceph = typed->GetInfosCeph();
    // Zero stands for "no program", and the module is refused for it.
    if (ceph.unitProgramCode == 0) out.Fail();
    out.Integer(PrivateElement::UnitProgram, ceph.unitProgramCode);
    out.Reals(PrivateElement::CephFirstValues, ceph.firstValues);
    out.Reals(PrivateElement::CephSecondValues, ceph.secondValues);
    // One element with two values; X comes before Y.
    out.Integers(PrivateElement::CephCentre, {ceph.centreX, ceph.centreY});
    // Leaving the element out keeps "no mode set" distinct from a flag that is false.
    if (ceph.brightAreaModeSet) {
        out.Flag(PrivateElement::CephBrightAreaFirstKind, ceph.brightAreaFirstKind);
    }
    out.Flag(PrivateElement::CephRulerFlag, ceph.rulerFlag);
    out.Integer(PrivateElement::CephLensSide, ceph.lensSide);
}

}  // namespace odentra
