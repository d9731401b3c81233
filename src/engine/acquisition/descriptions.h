#pragma once

// What a driver says about its image: little-endian fields at fixed offsets, partly unaligned.

#include "platform/bytes.h"
#include "records/image_record.h"

namespace odentra {

enum class DescriptionForm { Sensor, Panoramic, Cephalometric, Plate };

/// Fills in the record's type and all that the description and its form say. False when the
/// description is too short. The comment of a plate's description is freed here.
bool FillFromDescription(DescriptionForm form, ByteSpan description, SMOXImage& record);

/// The angle by which a sensor's image is to be turned.
int SensorAngleOf(ByteSpan description);

}  // namespace odentra
