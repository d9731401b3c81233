// rewrite IN OUT --compression N [--negative]: reads a native file and writes it again, turned
// negative as the Negative button shows it.

#include "dicomfiles/native_files.h"
#include "header/file_names.h"
#include "header/headers.h"
#include "platform/numbers.h"
#include "primitives/pixel_memory.h"
#include "verbs.h"

namespace odentra::driver {
namespace {

struct Image {
    std::unique_ptr<CHeader> header;
    GlobalBlock pixels;
};

NativeStatus Read(const Path& path, ImageType type, ImageState state, Image& image) {
    image.header = CreateHeader(type);
    if (!image.header) return NativeStatus::WrongSopClass;
    CHeader& header = *image.header;
    header.Reset();
    header.state = state;
    const NativeStatus status = nReadQZImageInformation(path, header);
    if (status != NativeStatus::Ok) return status;
    if (header.state != state) return NativeStatus::NoPixelData;

    image.pixels =
        AllocPixelBuffer(header.width, header.height, header.samplesPerPixel, header.bitsPerSample);
    if (!image.pixels) return NativeStatus::Unsupported;
    return nReadImage(path, header, image.pixels.As());
}

// The button toggles the flag of a curve and shows a stored table inverted.
void InvertGreyLut(CHeader& header) {
    if (auto* radiograph = dynamic_cast<CHeaderDX*>(&header)) radiograph->lut.Invert();
    if (auto* scan = dynamic_cast<CHeaderSC*>(&header)) scan->lut.Invert();
}

NativeStatus Rewrite(const Path& input, const Path& output, CompressionMode mode, bool negative) {
    // As in the engine the extension tells the type; where it does not, the content does.
    ImageType type = GetImageTypeFromPath(input);
    if (!CreateHeader(type)) {
        if (const auto status = nReadImageType(input, type); status != NativeStatus::Ok) {
            return status;
        }
    }
    Image image;
    if (const auto status = Read(input, type, ImageState::Full, image);
        status != NativeStatus::Ok) {
        return status;
    }
    Image icon;
    if (Read(input, type, ImageState::Preview, icon) != NativeStatus::Ok) icon = {};

    image.header->fullPath = output;
    image.header->imageInfo.SetCompression(mode, {});
    if (negative) InvertGreyLut(*image.header);
    return nWriteImage(*image.header, image.pixels.As(), icon.header.get(), icon.pixels.As());
}

}  // namespace

ExitCode RunRewrite(Arguments arguments) {
    const bool negative = arguments.size() == 5 && arguments[4] == "--negative";
    if (arguments.size() != (negative ? 5 : 4) || arguments[2] != "--compression") {
        return ExitCode::Usage;
    }
    const auto mode = ParseInteger(arguments[3]);
    if (!mode) return ExitCode::Usage;
    return ReportStatus(static_cast<int>(
        Rewrite(arguments[0], arguments[1], static_cast<CompressionMode>(Saturate<int32_t>(*mode)),
                negative)));
}

}  // namespace odentra::driver
