// Any bytes as a legacy TIFF of each kind, read the way the engine does.

#include "header/headers.h"
#include "header/legacy/v5_files.h"
#include "platform/temporary.h"
#include "primitives/pixel_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace odentra;
    static const TemporaryFolder folder;
    for (const char* name : {"R1.TIF", "P1.TIF", "S1.TIF", "F1.TIF"}) {
        const Path path = folder.GetPath() / name;
        WriteWholeFile(path, {data, size});
        for (const ImageState state : {ImageState::Full, ImageState::Preview}) {
            CHeaderBase information;
            information.state = state;
            if (V5Files_ReadQZImageInformation(path, information, 1) != V5Status::Ok) continue;
            auto header = CreateHeader(information.imageType);
            if (!header) header = std::make_unique<CHeaderNsq>();
            static_cast<CHeaderBase&>(*header) = information;
            GlobalBlock pixels =
                AllocGlobalArray(header->width, header->height, header->samplesPerPixel);
            V5Files_ReadImage(path, *header, 1, pixels.As());
        }
    }
    return 0;
}
