// Reads the input as a native file, the way the engine does: information first, then the image,
// in full, as a preview and without pixels. native_seeds.py makes its seeds.

#include "dicomfiles/native_files.h"
#include "header/headers.h"
#include "platform/message.h"
#include "platform/temporary.h"
#include "primitives/pixel_memory.h"

namespace odentra {
namespace {

void Read(const Path& path, ImageType type, ImageState state) {
    const auto header = CreateHeader(type);
    if (!header) return;
    header->state = state;
    if (nReadQZImageInformation(path, *header) != NativeStatus::Ok) return;
    GlobalBlock pixels = AllocPixelBuffer(header->width, header->height, header->samplesPerPixel,
                                          header->bitsPerSample);
    nReadImage(path, *header, pixels.As());
}

}  // namespace
}  // namespace odentra

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace odentra;
    static const TemporaryFile file;
    const ScopedMessageHook silence{[](const Message&) {}};
    if (size == 0 || !WriteWholeFile(file.GetPath(), {data, size})) return 0;

    // The first byte, which belongs to the unread preamble, stands for the file's extension.
    auto type = static_cast<ImageType>(data[0] % 17);
    if (type == ImageType::Generic) nReadImageType(file.GetPath(), type);
    for (const auto state : {ImageState::Full, ImageState::Preview, ImageState::InformationOnly}) {
        Read(file.GetPath(), type, state);
    }
    return 0;
}
