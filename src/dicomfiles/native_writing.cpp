// Writing a native image on top of the elements of its template file.

#include <array>
#include <tuple>
#include <vector>

#include "dicom/elements/element_factory.h"
#include "dicom/elements/text_list.h"
#include "dicomfiles/converters/converter_factory.h"
#include "dicomfiles/modules/dicom_iod.h"
#include "dicomfiles/modules/image_pixel_module.h"
#include "dicomfiles/native_file_access.h"
#include "header/headers.h"

namespace odentra {
namespace {

NativeStatus ReadTemplate(const Path& path, CInfosDicomList& dataSet) {
    if (path.empty()) return NativeStatus::Ok;
    CDicomTypeFile file;
    if (!file.Open(path)) return NativeStatus::CannotOpenTemplate;
    const DicomStatus status = dataSet.Read(file);
    if (status == DicomStatus::NoDicomMark) return NativeStatus::NotWritable;
    if (status != DicomStatus::Ok) return NativeStatus::BadTemplate;
    dataSet.LoadDeferredValues(file);
    return NativeStatus::Ok;
}

void SetCompressionMode(CHeader& header, CompressionMode mode) {
    header.imageInfo.SetCompression(mode, header.imageInfo.GetCompression().ratio);
}

// Lossy JPEG ends at 12 bits. The caller's header says so even when the write then fails.
void KeepDeepImageLossless(CHeader& header) {
    if (header.imageInfo.GetCompression().mode == CompressionMode::JpegLossy &&
        header.bitsPerSample > 12) {
        SetCompressionMode(header, CompressionMode::JpegLossless);
    }
}

// All compressed syntaxes are explicit VR little endian. A file has one syntax, so an icon is
// either compressed as its image is or not at all.
void ChooseCompression(CHeader& header, CHeader* iconHeader, Encoding encoding) {
    CompressionMode mode = header.imageInfo.GetCompression().mode;
    if (encoding != Encoding{}) mode = CompressionMode::None;
    SetCompressionMode(header, mode);
    if (iconHeader && iconHeader->imageInfo.GetCompression().mode != CompressionMode::None) {
        SetCompressionMode(*iconHeader, mode);
    }
}

// What the template said of its grey values, asked before the new pixel description replaces it.
struct TemplatePixels {
    bool monochrome1 = false;  ///< Held the other way round.
    /// Read other than as stored: signed values in the unsigned sense, or another maker's
    /// "MONOCHROME1" values turned over.
    bool movedValues = false;
    /// Its window and VOI LUT were given for values rescaled other than by the identity.
    bool rescaled = false;
};

TemplatePixels DescribeTemplatePixels(CInfosDicomList& dataSet) {
    const auto text = [&dataSet](Tag tag) {
        const auto* element = dynamic_cast<const TextElement*>(dataSet.FindElement(tag));
        return element ? std::string{element->GetText()} : std::string{};
    };
    const bool monochrome1 =
        GetPhotometricOfText(text(tags::kPhotometricInterpretation)) == Photometric::Monochrome1;
    const std::string classUID = text(tags::kImplementationClassUid);
    const bool turned =
        monochrome1 &&
        HoldsOtherMakersValues(
            IdentifyWriter(text(tags::kImplementationVersionName), {}, classUID).creator,
            dataSet.FindPrivateBlock(kPrivateGroup) != kNoPrivateBlock, classUID);
    const auto number = [&dataSet](Tag tag, double absent) {
        const auto element = dataSet.FindAs<CElementDSMultiple>(tag);
        return element && element->GetValueCount() != 0 ? element->GetDouble() : absent;
    };
    return {
        .monochrome1 = monochrome1,
        .movedValues = turned || FindSignedOffset(dataSet) != 0,
        .rescaled = number(tags::kRescaleSlope, 1) != 1 || number(tags::kRescaleIntercept, 0) != 0};
}

// A rewritten plate holds its values as they are stored, and any VOI LUT of its own is given for
// them.
void StateIdentityRescale(CInfosDicomList& dataSet) {
    constexpr std::array kIdentity{std::tuple{tags::kRescaleIntercept, Vr::DS, "0"},
                                   std::tuple{tags::kRescaleSlope, Vr::DS, "1"},
                                   std::tuple{tags::kRescaleType, Vr::LO, "US"}};
    for (const auto& [tag, vr, text] : kIdentity) {
        auto element = MakeElement(vr, AttributeType::Type1, tag, dataSet.GetEncoding());
        if (auto* texts = dynamic_cast<TextElement*>(element.get())) {
            texts->SetValue(text);
            dataSet.InsertSorted(*texts);
        }
    }
}

// The template's elements that would contradict the new image.
std::vector<Tag> ChooseExclusions(const CHeader& header, const CImageIE& image, uint16_t block,
                                  TemplatePixels source) {
    std::vector<Tag> excluded;
    const auto exclude = [&excluded](std::initializer_list<Tag> list) {
        excluded.insert(excluded.end(), list);
    };
    // Only the first frame of a template was read, and every type is written as one frame.
    exclude({tags::kNumberOfFrames, tags::kFrameIncrementPointer, tags::kFrameTimeVector});
    // The template's values were read moved, while its smallest, largest and padding values stay
    // where they were. A padding value of the new image's own is kept.
    if (source.movedValues) {
        exclude({tags::kSmallestImagePixelValue, tags::kLargestImagePixelValue,
                 tags::kSmallestPixelValueInSeries, tags::kLargestPixelValueInSeries,
                 tags::kPixelPaddingRangeLimit});
        if (header.corners.PresenceBits() == 0) exclude({tags::kPixelPaddingValue});
    }
    const bool processed = header.filter.filtered;
    const bool hasIcon = image.generalImage->Has(tags::kIconImageSequence);
    if (!hasIcon) exclude({tags::kIconImageSequence});
    // Only the DX image module states the shape. Over "MONOCHROME1" the template's "INVERSE" would
    // turn over the values that were read the usual way round; over "MONOCHROME2" the values are
    // written as they were read, and the shape still says how they are shown.
    if (!image.dxImage && source.monochrome1) exclude({tags::kPresentationLutShape});

    const auto* plate = IsCR(header.imageType) ? dynamic_cast<const CHeaderCR*>(&header) : nullptr;
    const DicomModule* voi = image.dxImage.get();
    if (plate) voi = image.crImage.get();
    const bool dropsBoth = plate ? processed && plate->crFlag : !processed;
    const bool ownWindow = voi && voi->Has(tags::kWindowCenter);
    const bool ownTable = voi && voi->Has(tags::kVoiLutSequence);
    // A window or a table of the template's own was given for its values as they were stored, or
    // as a plate's rescale, which the rewrite drops, gave them.
    const bool staleBoth =
        (source.movedValues || (plate && source.rescaled)) && !ownWindow && !ownTable;
    if (dropsBoth || staleBoth || ownWindow) exclude({tags::kVoiLutSequence});
    if (dropsBoth || staleBoth || ownTable) exclude({tags::kWindowCenter, tags::kWindowWidth});
    if (plate) return excluded;

    if (!processed || hasIcon) exclude({tags::kBodyPartExamined, tags::kViewPosition});
    if (processed) return excluded;
    const auto ours = [block](AttributeKey key) { return key.GetTag(block); };
    if (IsVisibleLight(header.imageType)) exclude({ours(PrivateElement::RegionSequence)});
    if (IsVisibleLight(header.imageType) || header.teeth.empty()) {
        exclude({ours(PrivateElement::ToothSequence)});
    }
    return excluded;
}

// The output is usually the template itself, so it is replaced only once the new file is whole.
NativeStatus WriteFile(const Path& path, CInfosDicomList& dataSet, std::span<const Tag> excluded,
                       std::optional<Tag> droppedBlock) {
    bool opened = false;
    const bool written = ReplaceFile(path, [&](const Path& draft) {
        CDicomTypeFile file;
        opened = file.Open(draft, File::Mode::Create);
        return opened && dataSet.Write(file, /*withPreamble=*/true, excluded, droppedBlock) &&
               file.Close();
    });
    if (written) return NativeStatus::Ok;
    return opened ? NativeStatus::WriteError : NativeStatus::CannotOpen;
}

NativeStatus WriteImage(CHeader& header, std::span<uint8_t> pixels, Icon icon) {
    KeepDeepImageLossless(header);
    if (header.state == ImageState::Preview) return NativeStatus::NotWritable;
    CInfosDicomList dataSet;
    if (const NativeStatus status = ReadTemplate(header.patient.secondPath, dataSet);
        status != NativeStatus::Ok) {
        return status;
    }
    const TemplatePixels source = DescribeTemplatePixels(dataSet);
    const uint16_t block = dataSet.ReservePrivateBlock(kPrivateGroup);
    ChooseCompression(header, icon.header, dataSet.GetEncoding());

    const CDicomIOD image{header, pixels, icon, block, dataSet.GetEncoding()};
    if (!image.IsOk()) return NativeStatus::BadHeader;
    image.AppendTo(dataSet);
    if (IsCR(header.imageType) && source.rescaled) StateIdentityRescale(dataSet);

    std::optional<Tag> droppedBlock;
    if (header.filter.filtered) droppedBlock = Tag{kPrivateGroup, block};
    return WriteFile(header.fullPath, dataSet,
                     ChooseExclusions(header, *image.image, block, source), droppedBlock);
}

}  // namespace

NativeStatus nWriteImage(CHeader& header, std::span<uint8_t> pixels, CHeader* iconHeader,
                         std::span<const uint8_t> iconPixels) {
    return WithoutThrowing(NativeStatus::WriteError, [&] {
        return WriteImage(header, pixels, {iconHeader, iconPixels});
    });
}

}  // namespace odentra
