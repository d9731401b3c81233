#pragma once

#include "dicom/tag.h"
#include "dicom/vr.h"

namespace odentra {

/// The VR of `tag` where a file states none. A tag that the dictionary lacks is UL when it is a
/// group length, LO when it is a private creator, and UN otherwise.
Vr GetDictionaryVR(Tag tag);

}  // namespace odentra
