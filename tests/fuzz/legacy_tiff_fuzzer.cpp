// Any bytes as a legacy TIFF, read the way the engine does. Their number chooses the kind of file
// and the state, so that every input is also a plain file.

#include <array>

#include "header/headers.h"
#include "header/legacy/v5_files.h"
#include "platform/temporary.h"
#include "primitives/pixel_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace odentra;
    constexpr std::array kNames{"R1.TIF", "P1.TIF", "S1.TIF", "F1.TIF"};
    static const TemporaryFolder folder;
    const Path path = folder.GetPath() / kNames[size % kNames.size()];
    WriteWholeFile(path, {data, size});

    CHeaderBase information;
    information.state = size / kNames.size() % 2 == 0 ? ImageState::Full : ImageState::Preview;
    if (V5Files_ReadQZImageInformation(path, information, 1) != V5Status::Ok) return 0;
    auto header = CreateHeader(information.imageType);
    if (!header) header = std::make_unique<CHeaderNsq>();
    static_cast<CHeaderBase&>(*header) = information;
    GlobalBlock pixels = AllocGlobalArray(header->width, header->height, header->samplesPerPixel);
    V5Files_ReadImage(path, *header, 1, pixels.As());
    return 0;
}
