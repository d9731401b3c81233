// Any bytes as a version-5 file of any kind.

#include "header/legacy/basic_preview_info.h"
#include "header/legacy/v5_files.h"
#include "whole_road.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace odentra;
    // make_seeds.cpp counts on this order.
    constexpr std::array kNames{"R1.TIF", "S1.TIF", "F1.TIF",  "R1.JPG",  "P1.TIF",
                                "T1.TIF", "C1.TIF", "R1A.TIF", "scan.tif"};
    const fuzz::Input input = fuzz::SplitInput({data, size});
    const Path path = WriteInput(input, kNames);
    WalkWholeRoad(path, input);
    SBasicPreviewInfo preview;
    V5Files_ReadBasicPreviewInformation(path, preview);
    return 0;
}
