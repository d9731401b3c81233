/*
 * Describes intra-oral images: which teeth they show and, for one kind, the sensor that took them.
 * Each class builds on the one before: the standard attributes come first, then the private block
 * is set, then the sensor's private values are handled. That order comes from the constructor
 * chain, and the last class depends on it.
 */
#include "dicomfiles/modules/intra_oral_modules.h"

#include <algorithm>
#include <array>

#include "dicomfiles/modules/building/module_writer.h"
#include "dicomfiles/modules/building/shared_attributes.h"
#include "header/headers.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;
using enum Marking;

constexpr auto kIntraOral = std::to_array<Attribute>({
    {tags::kPositionerType, Vr::CS, Type1, IfNotEmpty, Unmarked},
    {tags::kPrimaryAnatomicStructureSequence, Vr::SQ, Type1C, IfPresent},
});

constexpr auto kSensorParameters = std::to_array<Attribute>({
    {PrivateElement::SensorParameters, Vr::DS, Type1C, IfNotEmpty},
});

}  // namespace

CIntraOralImage::CIntraOralImage(CInfosDicomList& dataSet, bool mark) {
    Read(kIntraOral, dataSet, mark);
}

CIntraOralImage::CIntraOralImage(const CHeader& header, bool implicitVr) : DicomModule{implicitVr} {
    ModuleWriter out{*this, kIntraOral};
    out.Text(tags::kPositionerType, "NONE");
    // The empty list needs its own test, because `all_of` holds for an empty range. A single
    // unknown tooth fails the module.
    if (header.teeth.empty() || !std::ranges::all_of(header.teeth, IsKnownTooth)) out.Fail();
    out.Sequence(tags::kPrimaryAnatomicStructureSequence, MakeToothItems(header.teeth, implicitVr));
}

CIntraOralImageBelvix::CIntraOralImageBelvix(CInfosDicomList& dataSet, uint16_t privateBlock,
                                             bool mark)
    : CIntraOralImage{dataSet, mark} {
    // Nothing private is read here; the block is set for derived classes to use.
    SetPrivateBlock(privateBlock);
}

CIntraOralImageBelvix::CIntraOralImageBelvix(const CHeader& header, uint16_t privateBlock,
                                             bool implicitVr)
    : CIntraOralImage{header, implicitVr} {
    SetPrivateBlock(privateBlock);
}

CNSQImageModuleBelvix::CNSQImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock,
                                             bool mark)
    : CIntraOralImageBelvix{dataSet, privateBlock, mark} {
    // The base constructor has already set the private block by this point.
    Read(SensorAttributes(), dataSet, mark);
    Read(kSensorParameters, dataSet, mark);
}

CNSQImageModuleBelvix::CNSQImageModuleBelvix(const CHeader& header, uint16_t privateBlock,
                                             bool implicitVr)
    : CIntraOralImageBelvix{header, privateBlock, implicitVr} {
    ModuleWriter out{*this, kSensorParameters};
    // A header of another class yields null, and no sensor data is written.
    const auto* typed = out.Expect<CHeaderNsq>(header);
    if (!typed) return;

    const CInfosNsq& sensor = typed->sensor;
    const SensorPair pair = sensor.GetSensorPair();
    // The mode is asked for only when the pair is set; otherwise an empty optional is passed.
    WriteSensor(*this, pair, pair.IsSet() ? std::optional{sensor.GetSensorMode()} : std::nullopt);
    // Parameters equal to a default-constructed set count as not given and are left out. Otherwise
    // all of them go into one element with several values.
    if (const auto& parameters = sensor.GetSensorParameters(); parameters != SensorParameters{}) {
        out.Integers(PrivateElement::SensorParameters, {parameters.begin(), parameters.end()});
    }
}

}  // namespace odentra
