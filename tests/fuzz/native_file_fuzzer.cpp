// Any bytes as a native file of any modality.

#include "whole_road.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace odentra::fuzz;
    // make_native_seeds.py counts on this order.
    constexpr std::array kNames{"1.nsq", "1.kmv", "1.pano", "1.ceph", "1.dx",     "1.io",
                                "1.vl",  "1.sc",  "1.cr",   "1.crio", "1.crpano", "1.crceph"};
    const Input input = SplitInput({data, size});
    WalkWholeRoad(WriteInput(input, kNames), input);
    return 0;
}
