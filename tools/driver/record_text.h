#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/image_record.h"

namespace odentra::driver {

/// The record's fields as one JSON object.
std::string RecordToJson(SMOXImage& record);

/// False when the record has no number of that name.
bool SetField(SMOXImage& record, std::string_view name, int64_t value);

}  // namespace odentra::driver
