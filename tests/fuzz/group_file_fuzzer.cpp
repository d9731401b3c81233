// Any bytes as a series and as a context, XML or binary. What loads can be copied and written.

#include "header/xml/context_data.h"
#include "header/xml/series_data.h"
#include "whole_road.h"

namespace odentra {
namespace {

template <typename Group>
void LoadAndWrite(const Path& path) {
    Group group;
    if (!group.Load(path)) return;
    Group copy = group;
    CXmlDocument document;
    auto root = document.CreateRoot("Group");
    copy.WriteXml(*root);
    copy.WriteIcon(*root);
}

}  // namespace
}  // namespace odentra

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace odentra;
    constexpr std::array kNames{"1.fms", "1.cqz"};
    const fuzz::Input input = fuzz::SplitInput({data, size});
    const Path path = WriteInput(input, kNames);
    WalkWholeRoad(path, input);
    LoadAndWrite<CFmsData>(path);
    LoadAndWrite<CCqzDataQZ5>(path);
    return 0;
}
