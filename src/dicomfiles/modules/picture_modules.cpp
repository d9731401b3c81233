/*
 * Builds the modules of camera pictures and scanned images in two directions: from a data set, by
 * copying what the attribute tables list, and from a header, by writing values through a
 * ModuleWriter bound to such a table. In the variants with private elements, the base constructor
 * deals with the public attributes first; the body then sets the private block and goes on with
 * the private table. Both variants share that table and the writing of site kind, rotation, filter
 * and colour adjustment. A failed status carries over from base to variant, where Read then adds
 * nothing.
 */
#include "dicomfiles/modules/picture_modules.h"

#include <array>

#include "dicomfiles/modules/building/module_writer.h"
#include "dicomfiles/modules/building/shared_attributes.h"
#include "header/headers.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;
using enum Marking;

// Being Unmarked, these are looked up without a mark whatever the constructor's `mark` says.
// IfPresent keeps a sequence without items.
constexpr auto kVisibleLight = std::to_array<Attribute>({
    {tags::kAcquisitionContextSequence, Vr::SQ, Type2, IfPresent, Unmarked},
    {tags::kAnatomicRegionSequence, Vr::SQ, Type3, IfPresent, Unmarked},
    {tags::kPrimaryAnatomicStructureSequence, Vr::SQ, Type2, IfPresent, Unmarked},
});

constexpr auto kSecondaryCapture = std::to_array<Attribute>({
    {tags::kDateOfSecondaryCapture, Vr::DA, Type2, IfPresent},
    {tags::kTimeOfSecondaryCapture, Vr::TM, Type3, IfPresent},
});

// Serves pictures and scans alike. The two flags are held only with a value, so an empty one reads
// as absent, while the other elements are kept even when empty.
constexpr auto kPrivatePicture = std::to_array<Attribute>({
    {PrivateElement::RegionSequence, Vr::SQ, Type2, IfPresent, Unmarked},
    {PrivateElement::ToothSequence, Vr::SQ, Type1C, IfPresent, Unmarked},
    {PrivateElement::SiteKind, Vr::US, Type3, IfPresent, Unmarked},
    {PrivateElement::Rotation, Vr::DS, Type3, IfPresent, Unmarked},
    {PrivateElement::FilterKind, Vr::US, Type1C, IfPresent},
    {PrivateElement::FilterParameter, Vr::SL, Type1C, IfPresent},
    {PrivateElement::ColourValue1, Vr::SL, Type1C, IfPresent},
    {PrivateElement::ColourValue2, Vr::SL, Type1C, IfPresent},
    {PrivateElement::ColourValue3, Vr::SL, Type1C, IfPresent},
    {PrivateElement::ColourValue4, Vr::SL, Type1C, IfPresent},
    {PrivateElement::ColourValue5, Vr::SL, Type1C, IfPresent},
    {PrivateElement::ColourFlag1, Vr::CS, Type1C, IfNotEmpty},
    {PrivateElement::ColourFlag2, Vr::CS, Type1C, IfNotEmpty},
});

// Every key here is private, so the module's private block must be set before the call.
void WritePrivatePicture(ModuleWriter& out, const CHeader& header, const SColorAdjustment& colour) {
    // The enumerator's number itself goes into the file, so renumbering the enumeration would
    // change what existing files say.
    out.Integer(PrivateElement::SiteKind, static_cast<int>(header.region.siteKind));
    out.Integer(PrivateElement::Rotation, header.orientation.rotationAngle);
    WriteFilter(out, header.filter);
    out.Integer(PrivateElement::ColourValue1, colour.values[0]);
    out.Integer(PrivateElement::ColourValue2, colour.values[1]);
    out.Integer(PrivateElement::ColourValue3, colour.values[2]);
    out.Integer(PrivateElement::ColourValue4, colour.values[3]);
    out.Integer(PrivateElement::ColourValue5, colour.values[4]);
    // Only 1 counts as set: a flag of 0 or 2 is written as false.
    out.Flag(PrivateElement::ColourFlag1, colour.flags[0] == 1);
    out.Flag(PrivateElement::ColourFlag2, colour.flags[1] == 1);
}

}  // namespace

CVLImageModule::CVLImageModule(CInfosDicomList& dataSet, bool mark) {
    Read(kVisibleLight, dataSet, mark);
}

CVLImageModule::CVLImageModule(const CHeader& header, bool implicitVr) : DicomModule{implicitVr} {
    ModuleWriter out{*this, kVisibleLight};
    // Written without items, which type 2 allows: the attribute has to be there, but may be empty.
    out.Sequence(tags::kAcquisitionContextSequence);
    out.Sequence(tags::kAnatomicRegionSequence, MakeRegionItems(header, implicitVr));
    out.Sequence(tags::kPrimaryAnatomicStructureSequence, MakeToothItems(header.teeth, implicitVr));
}

CVLImageModuleBelvix::CVLImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock,
                                           bool mark)
    : CVLImageModule{dataSet, mark} {
    // Has to come before Read, which passes over private attributes without a failure as long as
    // no block is set.
    SetPrivateBlock(privateBlock);
    Read(kPrivatePicture, dataSet, mark);
}

CVLImageModuleBelvix::CVLImageModuleBelvix(const CHeader& header, uint16_t privateBlock,
                                           bool implicitVr)
    : CVLImageModule{header, implicitVr} {
    SetPrivateBlock(privateBlock);
    ModuleWriter out{*this, kPrivatePicture};
    // On null no private element is added, but the public ones that the base constructor wrote
    // stay in the module.
    if (const auto* picture = out.Expect<CHeaderVL>(header)) {
        WritePrivatePicture(out, header, picture->colorAdjustment);
    }
}

CSCImageModule::CSCImageModule(CInfosDicomList& dataSet, bool mark) {
    Read(kSecondaryCapture, dataSet, mark);
}

CSCImageModule::CSCImageModule(const CHeader& header, bool implicitVr) : DicomModule{implicitVr} {
    ModuleWriter out{*this, kSecondaryCapture};
    // The moment of acquisition serves as that of capture. The date is type 2 and the time type 3,
    // hence the optional call for the time alone.
    out.Text(tags::kDateOfSecondaryCapture, header.imageInfo.acquisition.FormatDate());
    out.OptionalText(tags::kTimeOfSecondaryCapture, header.imageInfo.acquisition.FormatTime());
}

CSCImageModuleBelvix::CSCImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock,
                                           bool mark)
    : CSCImageModule{dataSet, mark} {
    SetPrivateBlock(privateBlock);
    Read(kPrivatePicture, dataSet, mark);
    // The display elements have a table of their own, so they take a second pass, under the same
    // private block.
    Read(DisplayAttributes(), dataSet, mark);
}

CSCImageModuleBelvix::CSCImageModuleBelvix(const CHeader& header, uint16_t privateBlock,
                                           bool implicitVr)
    : CSCImageModule{header, implicitVr} {
    SetPrivateBlock(privateBlock);
    ModuleWriter out{*this, kPrivatePicture};
    const auto* scanned = out.Expect<CHeaderSC>(header);
    // Without the scan's own header there is no colour adjustment, display or LUT to write, so the
    // private sequences are left out as well.
    if (!scanned) return;

    out.Sequence(PrivateElement::RegionSequence, MakeRegionItems(header, implicitVr));
    // The tooth sequence is type 1C, so with no teeth it is left out and not written empty, unlike
    // the public one of a visible-light picture.
    if (!header.teeth.empty()) {
        out.Sequence(PrivateElement::ToothSequence, MakeToothItems(header.teeth, implicitVr));
    }
    WritePrivatePicture(out, header, scanned->colorAdjustment);
    // Takes the module and not `out`, whose table lists no display elements.
    WriteDisplay(*this, scanned->display, scanned->lut);
}

}  // namespace odentra
