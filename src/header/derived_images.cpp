// How a header becomes that of a new image made from its own.

#include <optional>

#include "header/file_names.h"
#include "header/headers.h"

namespace odentra {
namespace {

using enum ImageType;

constexpr std::string_view kFirstNumber = "1";

struct FileForm {
    ImageType type;
    std::string_view extension;
};

std::optional<FileForm> ProcessedFormOf(ImageType type) {
    if (type == Sensor || type == IntraOral) return FileForm{IntraOral, ".iofp"};
    if (IsVisibleLight(type)) return FileForm{VisibleLight, ".vl"};
    // Read back, this is an extra-oral image; existing folders hold such names.
    if (type == Panoramic) return FileForm{Panoramic, ".dxfp"};
    if (type == Cephalometric || type == ExtraOral) return FileForm{ExtraOral, ".dxfp"};
    if (type == Scanned) return FileForm{Scanned, ".sc"};
    if (IsCR(type)) return FileForm{CR, ".crfp"};
    return std::nullopt;
}

}  // namespace

void CHeader::DeriveFrom(const SourceImage& source, ImageType type, std::string_view extension) {
    imageType = type;
    const std::filesystem::path& folder = patient.imageDirectory;
    fullPath = folder / BuildNextFileName(type, folder).append(extension);
    // Without a source UID, or with one too long to extend, the setter makes a new one.
    imageGroup.SetSOPInstanceUID(source.uid.empty() ? "" : MakeDerivedUID(source.uid));
    imageGroup.SetInstanceNumber(kFirstNumber);
    imageGroup.SetSourceImage(source);
}

void CHeader::StartNewSeries() {
    imageGroup.SetSeriesInstanceUID(MakeSeriesUID());
    imageGroup.SetSeriesNumber(kFirstNumber);
    imageGroup.seriesDateTime.SetNow();
}

void CHeader::MakeProcessedCopy() {
    const std::optional<FileForm> form = ProcessedFormOf(imageType);
    if (!form) return;

    // Processing a processed image again gives a sibling: same source, same series.
    SourceImage source = imageGroup.GetSourceImage();
    if (!filter.filtered) {
        source = {imageGroup.sopInstanceUID, imageType, false};
        StartNewSeries();
    }
    DeriveFrom(source, form->type, form->extension);
    imageInfo.content.Clear();
    imageInfo.SetCompression(CompressionMode::None, {});
    filter.filtered = true;
}

void CHeader::MakeCopy() {
    DeriveFrom({imageGroup.sopInstanceUID, imageType, false}, imageType,
               fullPath.extension().native());
}

void CHeaderCR::ConvertToDX(bool processed) {
    if (!IsCR(imageType)) return;
    const ImageType type = imageType == CRIntraOral ? IntraOral : ExtraOral;
    const std::string extension = std::string{GetExtensionForType(type)} + (processed ? "fp" : "");
    DeriveFrom({imageGroup.sopInstanceUID, imageType, filter.filtered}, type, extension);
    StartNewSeries();
    filter.filtered = processed;
}

}  // namespace odentra
