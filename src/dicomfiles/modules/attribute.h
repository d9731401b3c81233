#pragma once

// How modules name and describe their attributes.

#include <cstdint>

#include "dicom/elements/element.h"
#include "dicom/tag.h"
#include "dicom/vr.h"

namespace odentra {

/// Our private elements, by the low byte ee of their tag (0009,bbee).
enum class PrivateElement : uint8_t {
    Mirrored = 0x01,
    AnnotationVersion = 0x05,
    AnnotationBlob = 0x07,
    AnnotationBlobSize = 0x09,
    PixelSum = 0x0A,

    FilterKind = 0x11,
    FilterParameter = 0x12,
    ColourLut = 0x15,
    Brightness = 0x17,
    Contrast = 0x18,
    Gamma = 0x19,
    Inverted = 0x1A,
    MeasurePixelSize = 0x1B,  ///< y, then x
    LutPrivateValue = 0x1C,
    Corners = 0x1D,

    UnitProgram = 0x21,
    PanoPairCount = 0x23,
    PanoPairs = 0x24,
    PanoProcessingMode = 0x25,

    SensorMode = 0x31,
    SensorFirstValue = 0x33,
    SensorSecondValue = 0x34,
    SensorParameters = 0x36,

    RegionSequence = 0x41,
    ToothSequence = 0x43,
    SiteKind = 0x45,
    Rotation = 0x47,

    CephFirstValues = 0x55,
    CephSecondValues = 0x57,
    CephCentre = 0x59,
    DoseLength = 0x5A,
    CephBrightAreaFirstKind = 0x5B,
    CephRulerFlag = 0x5C,
    CephLensSide = 0x5D,

    EquipmentText1 = 0x61,
    EquipmentText2 = 0x63,

    DetectorManufacturer = 0x75,
    DetectorModel = 0x77,
    DetectorSerialNumber = 0x79,
    DetectorType = 0x7A,

    ColourValue1 = 0x81,
    ColourValue2 = 0x83,
    ColourValue3 = 0x85,
    ColourValue4 = 0x87,
    ColourValue5 = 0x89,
    ColourFlag1 = 0x8A,
    ColourFlag2 = 0x8C,
};

/// A standard tag, or a private element in whichever block a file gave us. Made from either.
class AttributeKey {
public:
    constexpr AttributeKey(Tag tag) : tag_{tag} {}
    constexpr AttributeKey(PrivateElement element)
        : tag_{kPrivateGroup, static_cast<uint8_t>(element)}, private_{true} {}

    constexpr bool IsPrivate() const { return private_; }

    constexpr Tag GetTag(uint16_t privateBlock) const {
        return private_ ? PrivateTag(privateBlock, static_cast<uint8_t>(tag_.element)) : tag_;
    }

    friend constexpr bool operator==(const AttributeKey&, const AttributeKey&) = default;

private:
    Tag tag_;
    bool private_ = false;
};

/// When a module takes an element that it finds in a data set.
enum class Keep { IfPresent, IfNotEmpty };

/// Whether the look-up passes the caller's mark on. An unmarked element survives `RemoveMarked`.
enum class Marking { AsGiven, Unmarked };

/// One row of a module's table.
struct Attribute {
    AttributeKey key;
    Vr vr;
    AttributeType type;  ///< As written.
    Keep keep;
    Marking marking = Marking::AsGiven;
};

}  // namespace odentra
