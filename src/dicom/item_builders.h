#pragma once

// The sequence items that image files carry. Each builder is an item whose constructor fills it,
// little endian and in the VR form of the data set it is meant for.

#include <cstdint>
#include <span>
#include <string_view>

#include "dicom/elements/sequence.h"
#include "records/image_type.h"

namespace odentra {

class CAnatToothNumber;
class CHeader;
struct CMPPS;

/// The code for "Acquisition Equipment".
class CSQPurposeOfReferenceCode : public CElementSequence {
public:
    explicit CSQPurposeOfReferenceCode(bool implicitVr);
};

/// The last entry of a cephalometric image's module versions; empty for any other image.
class CElementSQContributingEquipment : public CElementSequence {
public:
    CElementSQContributingEquipment(const CHeader& header, bool implicitVr);
};

/// The code of the region that the header's teeth, region kind or unit program name.
class CElementSQAnatomicRegion : public CElementSequence {
public:
    CElementSQAnatomicRegion(const CHeader& header, bool implicitVr);

    /// False when the header names no region: the item is then empty and is to be left out.
    bool IsPresent() const { return GetCount() != 0; }
};

/// The SNOMED code of one tooth; code and meaning are empty for an unknown number.
class CElementSQDent : public CElementSequence {
public:
    CElementSQDent(const CAnatToothNumber& tooth, bool implicitVr);
};

/// The scheduled step and the requested procedure.
class CElementSQRequestAttributes : public CElementSequence {
public:
    CElementSQRequestAttributes(const CMPPS& procedure, bool implicitVr);
};

/// A grey table of 2^bits entries, without the black and white runs at its ends. The data is US, or
/// OW when it is too long for that.
class CElementSQVOILUT : public CElementSequence {
public:
    CElementSQVOILUT(std::span<const uint16_t> table, int bits, bool implicitVr);
};

/// The image from which this one was made. A type without a SOP class gives the status
/// `Unsupported`.
class CElementSQSourceImage : public CElementSequence {
public:
    CElementSQSourceImage(std::string_view uid, ImageType type, bool forPresentation,
                          bool implicitVr, bool endoscopic);
};

}  // namespace odentra
