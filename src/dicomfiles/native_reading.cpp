// The two steps in which a native image is read: its geometry, then its header and pixels.

#include "dicom/element_header.h"
#include "dicomfiles/converters/converter_factory.h"
#include "dicomfiles/native_file_access.h"
#include "header/pixel_sum.h"

namespace odentra {
namespace {

// The pixel attributes as the file states them, not yet judged; SetGeometry does that.
// ReadDescription fills the fields by position, so their order here and there must stay the same.
struct PixelDescription {
    std::string photometric;
    int bitsStored = 0;
    int bitsAllocated = 0;
    int highBit = 0;
    int samples = 0;
    int rows = 0;
    int columns = 0;
};

// `read` is given a value of an element class and a tag, and gives that element.
template <class Read>
NativeStatus ReadDescription(const Read& read, PixelDescription& description) {
    NativeStatus status = NativeStatus::Ok;
    // Reads an attribute that must have a value, and remembers the first failure alone. Later
    // attributes are still read but cannot change the status. An unreadable one gives ReadError, a
    // missing or empty one BadContent.
    const auto require = [&](auto kind, Tag tag) {
        auto element = read(kind, tag);
        if (status == NativeStatus::Ok && !element.HasValue()) {
            const bool unreadable = element.GetStatus() == DicomStatus::ReadError;
            status = unreadable ? NativeStatus::ReadError : NativeStatus::BadContent;
        }
        return element;
    };
    const auto number = [&](Tag tag) { return require(CElementUSMultiple{}, tag).GetValue(); };
    // Braced initializers are evaluated from left to right, so the status belongs to the first
    // failure in this order: no Bits Stored together with unreadable Rows gives BadContent.
    description = {
        std::string{require(CElementCSMultiple{}, tags::kPhotometricInterpretation).GetText()},
        number(tags::kBitsStored),
        number(tags::kBitsAllocated),
        number(tags::kHighBit),
        number(tags::kSamplesPerPixel),
        number(tags::kRows),
        number(tags::kColumns)};
    return status;
}

// Where the main image's pixel data stands. Its length is 0 when there is none.
DicomResult<ElementHeader> FindPixelData(CDicomTypeFile& file) {
    ElementHeader found;
    const bool sound = ScanElements(file, kFirstElementOffset, file.GetEncoding(),
                                    [&](const ElementHeader& header, int depth) {
                                        // Pixel data below depth 0 belongs to a nested item, such
                                        // as the icon, and is passed over. Returning true carries
                                        // the scan on, and false ends it at the match.
                                        if (depth != 0 || header.tag != tags::kPixelData) {
                                            return true;
                                        }
                                        found = header;
                                        return false;
                                    });
    return {sound ? DicomStatus::Ok : DicomStatus::ReadError, found};
}

// Looks at no more than the header of the pixel data, so the geometry is had without loading the
// pixels.
NativeStatus DescribeImage(CDicomTypeFile& file, PixelDescription& description) {
    const auto read = [&file](auto kind, Tag tag) { return file.ReadElement<decltype(kind)>(tag); };
    const NativeStatus status = ReadDescription(read, description);
    if (status != NativeStatus::Ok) return status;
    const auto pixels = FindPixelData(file);
    if (!pixels.IsOk()) return NativeStatus::ReadError;
    return pixels.value.length != 0 ? NativeStatus::Ok : NativeStatus::NoPixelData;
}

NativeStatus DescribeIcon(const CElementSequence& icon, PixelDescription& description,
                          CPixelSize& spacing) {
    const auto read = [&icon](auto kind, Tag tag) {
        // For a missing attribute the empty element that was passed in comes back, so `require`
        // meets an element without a value.
        return icon.FindAs<decltype(kind)>(tag).value_or(kind);
    };
    if (const NativeStatus status = ReadDescription(read, description);
        status != NativeStatus::Ok) {
        return status;
    }
    if (const auto values = read(CElementDSMultiple{}, tags::kPixelSpacing); values.HasValue()) {
        // DICOM states the spacing between rows first and that between columns second, so the two
        // are swapped here: "0.2\0.1" gives Set(0.1, 0.2). An icon without spacing leaves the size
        // as it was.
        spacing.Set(values.GetDouble(1), values.GetDouble(0));
    }
    const CElementDICOM* pixels = icon.FindElement(tags::kPixelData);
    return pixels && pixels->HasValue() ? NativeStatus::Ok : NativeStatus::NoPixelData;
}

// Describes the icon or the main image, as the caller's state asks. An icon that is found ends the
// matter, even if its description then fails.
NativeStatus Describe(CDicomTypeFile& file, CHeaderBase& information,
                      PixelDescription& description) {
    if (information.state == ImageState::Preview) {
        const auto icons = file.ReadElement<CElementSQ>(tags::kIconImageSequence);
        if (icons.GetStatus() == DicomStatus::ReadError) return NativeStatus::ReadError;
        if (const CElementSequence* icon = icons.GetItem()) {
            return DescribeIcon(*icon, description, information.secondPixelSize);
        }
        // Without an icon the main image is described instead, and the changed state tells the
        // caller so. It also lets the request pass the check below.
        information.state = ImageState::Full;
    }
    if (information.state != ImageState::Full && information.state != ImageState::InformationOnly) {
        return NativeStatus::BadContent;
    }
    return DescribeImage(file, description);
}

// Takes one sample whose bits lie at the low end of its cell. 12 bits in 16 with high bit 11 pass,
// while the same with high bit 15 do not. A cell of 8 bits must be filled.
bool IsGreyLayout(const PixelDescription& pixels) {
    return pixels.samples == 1 && IsStorableDepth(pixels.bitsStored) &&
           pixels.highBit == pixels.bitsStored - 1 &&
           (pixels.bitsAllocated == 16 || (pixels.bitsAllocated == 8 && pixels.bitsStored == 8));
}

// The high bit must be 7 in each case. Allocated and stored bits may be 8 and 8, 16 and 8, or 16
// and 16. The number of samples is checked by SetGeometry beforehand.
bool IsColourLayout(const PixelDescription& pixels) {
    return pixels.highBit == 7 && (pixels.bitsAllocated == 8 || pixels.bitsAllocated == 16) &&
           (pixels.bitsStored == 8 || pixels.bitsStored == pixels.bitsAllocated);
}

NativeStatus SetGeometry(const PixelDescription& pixels, CHeaderBase& information) {
    const Photometric kind = GetPhotometricOfText(pixels.photometric);
    if (kind == Photometric::Other) return NativeStatus::Unsupported;
    // Set before the layout is judged, so height and width are filled in even when a later check
    // refuses the image.
    information.height = static_cast<uint16_t>(pixels.rows);
    information.width = static_cast<uint16_t>(pixels.columns);
    // Depends on the order of the enumerators: YbrFull and those after it return here with the
    // size alone, and the samples and depth keep the caller's values.
    if (kind >= Photometric::YbrFull) return NativeStatus::Ok;

    if (IsMonochrome(kind)) {
        if (!IsGreyLayout(pixels)) return NativeStatus::Unsupported;
        information.samplesPerPixel = 1;
        information.bitsPerSample = pixels.bitsStored;
        return NativeStatus::Ok;
    }
    const bool palette = kind == Photometric::PaletteColor;
    // A palette image has one sample in the file, an index, but is reported below as kRgbSamples
    // of 8 bits. Its layout is not checked here.
    const size_t samples = palette ? 1 : kind == Photometric::Rgb ? kRgbSamples : kArgbSamples;
    if (static_cast<size_t>(pixels.samples) != samples) return NativeStatus::BadFormat;
    if (!palette && !IsColourLayout(pixels)) return NativeStatus::Unsupported;
    information.samplesPerPixel = kRgbSamples;
    information.bitsPerSample = 8;
    return NativeStatus::Ok;
}

NativeStatus ReadInformation(const Path& path, CHeaderBase& information) {
    CDicomTypeFile file;
    if (const NativeStatus status = OpenNativeFile(file, path); status != NativeStatus::Ok) {
        return status;
    }
    // The image type is an input: the caller must set it before the call. The path is stored only
    // after this check has passed.
    if (!file.CheckSOPClass(information.imageType)) return NativeStatus::WrongSopClass;
    information.fullPath = path;
    PixelDescription description;
    const NativeStatus status = Describe(file, information, description);
    return status == NativeStatus::Ok ? SetGeometry(description, information) : status;
}

// Compressed pixel data has an undefined length in DICOM and fails here, as do an empty value and
// one of odd length.
bool IsPlainPixelData(const ElementHeader& header) {
    return (header.vr == Vr::OB || header.vr == Vr::OW) && header.length != 0 &&
           !header.HasUndefinedLength() && header.length % 2 == 0;
}

// Uncompressed pixels are left in the file, to be read straight into the caller's buffer: a second
// block of their size would cost more time than all the rest.
NativeStatus Parse(const Path& path, ImageState state, CInfosDicomList& dataSet) {
    CDicomTypeFile file;
    if (const NativeStatus status = OpenNativeFile(file, path); status != NativeStatus::Ok) {
        return status;
    }
    // The scan's status is not looked at here. The status returned comes from reading the data set
    // below.
    const ElementHeader pixels = FindPixelData(file).value;
    const bool defer = IsPlainPixelData(pixels);
    // The states and the load modes share their numbers.
    const LoadMode mode = defer ? LoadMode::Preview : static_cast<LoadMode>(state);
    const DicomStatus status =
        dataSet.Read(file, /*withPreamble=*/true, 0, CInfosDicomList::kToTheEnd, mode);

    // The node exists only once the data set has been read, so this must follow Read.
    CDicomListNode* node = defer ? dataSet.Find(tags::kPixelData) : nullptr;
    if (auto* skipped = node ? dynamic_cast<BinaryElement*>(node->element.get()) : nullptr) {
        // `file` is gone when Parse returns, so the element is given the position and length by
        // which the pixels can be found again.
        skipped->DeferValue(pixels.valuePosition, pixels.length);
    }
    return ToNativeStatus(status);
}

bool TakeHeader(CFichierDicomToHeader& converter, CHeader& header) {
    const CHeader& filled = *converter.GetHeader();
    // The adjustments below must follow this, as they change fields of the header that is being
    // assigned.
    if (!AssignHeader(header, filled, filled.imageType)) return false;
    if (header.imageType == ImageType::CRIntraOral) {
        header.inversionMode = static_cast<int>(converter.GetPhotometric());
    } else if (header.imageType == ImageType::CRPanoramic && !header.pixelSize.IsValid()) {
        // The second pixel size steps in only when the first is not valid; a valid one is kept.
        header.pixelSize = header.secondPixelSize;
    }
    return true;
}

// Anything but a full image gets a newly computed sum and counts as unmodified. For a full one the
// sum is checked for the listed types: a filtered Sensor image is checked, a filtered plate is
// not, and other types are left alone.
void CheckIntegrity(CHeader& header, ByteSpan pixels) {
    using enum ImageType;
    const ImageType type = header.imageType;
    if (header.state != ImageState::Full) {
        header.storedPixelSum = ComputePixelSum(header, pixels);
        header.modified = false;
    } else if (type == Sensor || type == Panoramic || type == Cephalometric ||
               (IsCR(type) && !header.filter.filtered)) {
        CheckPixelSum(header, pixels);
    }
}

NativeStatus ReadImage(const Path& path, CHeader& header, std::span<uint8_t> pixels) {
    CInfosDicomList dataSet;
    if (const NativeStatus status = Parse(path, header.state, dataSet);
        status != NativeStatus::Ok) {
        return status;
    }
    // Must be built while the data set is still filled. The converter below works from this
    // object, not from the data set.
    const CDicomIOD image{header.imageType, dataSet, /*mark=*/false, path};
    dataSet = {};  // frees a compressed stream, which is decoded by now
    if (!image.IsOk()) return NativeStatus::BadContent;

    const auto converter = CFichierDicomToHeaderFactory{}.CreateConverter(image, header);
    if (!converter->Succeeded() || !TakeHeader(*converter, header)) return NativeStatus::ReadError;
    // By now the header is complete, so an empty buffer is a way of asking for the header alone.
    if (pixels.empty() || header.state == ImageState::InformationOnly) return NativeStatus::Ok;

    const NativeStatus status = converter->GetPixels(pixels);
    // After a failure the buffer may be partly filled, and a sum over it would say nothing about
    // the image.
    if (status == NativeStatus::Ok) CheckIntegrity(header, pixels);
    return status;
}

}  // namespace

NativeStatus nReadQZImageInformation(const Path& path, CHeaderBase& information) {
    return WithoutThrowing(NativeStatus::ReadError,
                           [&] { return ReadInformation(path, information); });
}

// The header is input as well as output: its state and image type must be set, as they steer the
// parsing and the building of the image.
NativeStatus nReadImage(const Path& path, CHeader& header, std::span<uint8_t> pixels) {
    return WithoutThrowing(NativeStatus::ReadError,
                           [&] { return ReadImage(path, header, pixels); });
}

}  // namespace odentra
