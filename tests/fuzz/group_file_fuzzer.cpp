// Any bytes as a series and as a context, XML or binary. What loads can be copied and written.

#include "header/xml/context_data.h"
#include "header/xml/series_data.h"
#include "platform/temporary.h"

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
    static const TemporaryFile file;
    WriteWholeFile(file.GetPath(), {data, size});
    LoadAndWrite<CFmsData>(file.GetPath());
    LoadAndWrite<CCqzDataQZ5>(file.GetPath());
    return 0;
}
