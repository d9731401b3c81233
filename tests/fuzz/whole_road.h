#pragma once

// What the file fuzzers share: an input is a few bytes of choices and then a file, which goes the
// whole way to the screen.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/bytes.h"
#include "platform/file.h"
#include "records/image_record.h"

namespace odentra::fuzz {

struct Input {
    uint8_t name = 0;     ///< which of the fuzzer's file names
    uint8_t mode = 0;     ///< the open mode, less 1
    uint8_t filter = 0;   ///< the filter kind that the user chooses after the first paint
    uint8_t setting = 0;  ///< the sensor setting or panoramic mode, and the CR switch
    ByteSpan file;
};

Input SplitInput(ByteSpan bytes);

/// Writes the file under the name that it has chosen, and returns its path.
Path WriteInput(const Input& input, std::span<const char* const> names);

/// Opens and paints the file, changes its filter, mirrors and turns it, painting after each step.
void WalkWholeRoad(const Path& path, const Input& input);

void DrawAnnotations(const SMOXImage& record);

}  // namespace odentra::fuzz
