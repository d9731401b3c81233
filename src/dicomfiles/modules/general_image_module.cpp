/*
 * Carries the general description of an image between a data set, a header and a module. Reading
 * runs an attribute table over the data set and then makes the lossy ratio compulsory if the lossy
 * flag is set. Writing sends the header through one helper for each group of attributes, all of
 * them filling the same `ModuleWriter`. The Belvix classes let their base do the standard part,
 * then set the private block and handle the private table, so that block has to be set before any
 * private element is touched.
 */
#include "dicomfiles/modules/general_image_module.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "dicom/elements/value_text.h"
#include "dicom/item_builders.h"
#include "dicom/tooth_codes.h"
#include "dicomfiles/codecs/program_version.h"
#include "dicomfiles/modules/building/module_writer.h"
#include "dicomfiles/modules/building/shared_attributes.h"
#include "dicomfiles/modules/image_pixel_module.h"
#include "header/headers.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;
using enum Marking;

// Both constructors use this table, so a change to a VR, type or keep rule affects files that are
// read as well as files that are written.
constexpr auto kGeneralImage = std::to_array<Attribute>({
    {tags::kInstanceNumber, Vr::IS, Type1, IfPresent},
    {tags::kPatientOrientation, Vr::CS, Type2C, IfPresent, Unmarked},
    {tags::kAcquisitionDate, Vr::DA, Type1, IfNotEmpty},
    {tags::kAcquisitionTime, Vr::TM, Type1, IfNotEmpty},
    {tags::kImageType, Vr::CS, Type1, IfNotEmpty, Unmarked},
    {tags::kImageComments, Vr::LT, Type2, IfPresent},
    {tags::kIconImageSequence, Vr::SQ, Type3, IfPresent, Unmarked},
    {tags::kSourceImageSequence, Vr::SQ, Type1C, IfPresent, Unmarked},
    {tags::kLossyImageCompression, Vr::CS, Type1, IfNotEmpty},
    {tags::kLossyImageCompressionRatio, Vr::DS, Type1C, IfNotEmpty},
    {tags::kContentDate, Vr::DA, Type1, IfPresent},
    {tags::kContentTime, Vr::TM, Type1, IfPresent},
});

// Repeats the ratio's row of `kGeneralImage` so that it can be passed to `Require` alone. The two
// must stay the same.
constexpr Attribute kRequiredRatio{tags::kLossyImageCompressionRatio, Vr::DS, Type1C, IfNotEmpty};

// These rows are keyed by `PrivateElement` instead of a full tag, so `SetPrivateBlock` comes
// before each use of the table.
constexpr auto kPrivateImage = std::to_array<Attribute>({
    {PrivateElement::Mirrored, Vr::CS, Type1, IfNotEmpty},
    {PrivateElement::AnnotationBlobSize, Vr::UL, Type1C, IfNotEmpty},
    {PrivateElement::AnnotationBlob, Vr::OB, Type1C, IfNotEmpty},
    {PrivateElement::AnnotationVersion, Vr::DS, Type1, IfPresent},
    {PrivateElement::PixelSum, Vr::UL, Type1, IfPresent},
});

// The tooth group that most teeth are in; of several, the lowest.
std::optional<int> FindMainToothGroup(const CAnatTeethList& teeth) {
    // The group itself is the index into the counts, so `GetToothGroup` must yield 0 to 4.
    constexpr size_t kToothGroupCount = 5;
    std::array<int, kToothGroupCount> counts{};
    for (const CAnatToothNumber& tooth : teeth) {
        // A tooth without a group is passed over and does not fail the count.
        if (const auto group = GetToothGroup(tooth.GetNumber(), ToothLookup::TwoDigit)) {
            ++counts[*group];
        }
    }
    // `max_element` returns the first of equal maxima, which is what makes the lowest group win:
    // counts of 0, 2, 2, 0, 1 give group 1.
    const auto most = std::ranges::max_element(counts);
    // A maximum of 0 means that the list was empty or no tooth had a group. Without this test,
    // group 0 would be reported.
    if (*most == 0) return std::nullopt;
    return static_cast<int>(most - counts.begin());
}

// Cuts at the first separator only; anything after it, further separators included, becomes the
// second value. Text without a separator, even empty text, gives one value.
std::vector<std::string> SplitOrientation(const std::string& text) {
    const size_t separator = text.find(kValueSeparator);
    if (separator == std::string::npos) return {text};
    return {text.substr(0, separator), text.substr(separator + 1)};
}

void WritePatientOrientation(ModuleWriter& out, const CHeader& header) {
    // Writes row and column together. The branches that pass only a row get "F" as the column.
    const auto write = [&out](std::string_view row, std::string_view column = "F") {
        out.Texts(tags::kPatientOrientation, {std::string{row}, std::string{column}});
    };
    const bool mirrored = header.orientation.mirrored;
    if (IsDigitalIntraOral(header.imageType)) {
        // Missing teeth fail the module, while teeth that merely have no group leave the row value
        // empty, with "F" still as the column.
        if (header.teeth.empty()) out.Fail();
        const auto group = FindMainToothGroup(header.teeth);
        write(group ? GetPatientOrientation(*group, mirrored) : "");
    } else if (header.imageType == ImageType::Panoramic) {
        write(mirrored ? "R" : "L");
    } else if (header.imageType == ImageType::Cephalometric) {
        // The image type alone does not prove the class of the header. If the header is not a
        // `CHeaderCeph`, no orientation is written.
        const auto* typed = out.Expect<CHeaderCeph>(header);
        if (!typed) return;
        const CInfosCeph& ceph = typed->GetInfosCeph();
        const ViewOrientation view = GetOrientationByViewAngle(ceph.unitProgramCode, ceph.leftSide,
                                                               mirrored, ceph.primaryAngle);
        write(view.row, view.column);
    } else if (IsXRay(header.imageType) && header.region.regionCode.empty()) {
        write("L");
    } else {
        // All other images take the orientation from the region code. An X-ray gets here only with
        // a code; other kinds may have an empty one, which is written as a single empty value.
        out.Texts(tags::kPatientOrientation, SplitOrientation(header.region.regionCode));
    }
}

// The position of each value carries its meaning, so an empty third value becomes a space instead
// of being dropped. A scanned image with only a fourth value "X" gives ORIGINAL, SECONDARY, a
// space and X.
std::vector<std::string> ListImageTypeValues(const CHeader& header) {
    const CInfosImage& info = header.imageInfo;
    std::vector<std::string> values{"ORIGINAL",
                                    IsScanned(header.imageType) ? "SECONDARY" : "PRIMARY",
                                    info.imageTypeValue3.empty() ? " " : info.imageTypeValue3};
    if (!info.imageTypeValue4.empty()) values.push_back(info.imageTypeValue4);
    return values;
}

// A thumbnail that cannot be made is left out: the image is written without one.
void WriteIcon(ModuleWriter& out, Icon icon) {
    // The null test has to come first, because the last condition reads the header.
    if (!icon.header || icon.pixels.empty() || icon.header->state != ImageState::Preview) return;
    CElementSQIcon item{*icon.header, icon.pixels, out.IsImplicitVr()};
    if (item.GetStatus() == DicomStatus::Ok) out.Item(tags::kIconImageSequence, std::move(item));
}

void WriteSourceImage(ModuleWriter& out, const CHeader& header) {
    const SourceImage& source = header.imageGroup.GetSourceImage();
    // Without a UID there is nothing to refer to, and a source of type `Generic` is not recorded
    // either.
    if (source.uid.empty() || source.type == ImageType::Generic) return;
    // Combines the type of the source with the site of the image being written, since the site is
    // taken from this header.
    const bool endoscopic =
        source.type == ImageType::VisibleLight && header.region.siteKind == SiteKind::IntraOral;
    out.Item(tags::kSourceImageSequence,
             CElementSQSourceImage{source.uid, source.type, source.forPresentation,
                                   out.IsImplicitVr(), endoscopic});
}

// Lossy coding cannot be undone, so an image once coded that way stays marked even if it is now
// stored without loss. The present ratio goes before the earlier one: "20" now and "10" before
// writes "20"; no lossy coding now and "10" before writes "10". An empty ratio becomes "15",
// because the reading constructor requires a ratio beside a set flag.
void WriteLossyMarks(ModuleWriter& out, const CInfosImage& info) {
    const Compression compression = info.GetCompression();
    const bool lossyNow = compression.mode == CompressionMode::JpegLossy ||
                          compression.mode == CompressionMode::Jpeg2000Lossy;
    out.Flag(tags::kLossyImageCompression, lossyNow || info.earlierLossy);
    if (!lossyNow && !info.earlierLossy) return;
    const std::string& ratio = lossyNow ? compression.ratio : info.earlierLossyRatio;
    out.Texts(tags::kLossyImageCompressionRatio, {ratio.empty() ? "15" : ratio});
}

// A packed value of 0 counts as no content date. A filtered image then gets the present time, as
// its content has changed since it was acquired; an unfiltered one keeps the acquisition time.
CInfosDateTime ChooseContentDate(const CHeader& header) {
    const CInfosImage& info = header.imageInfo;
    if (info.content.GetPackedValue() != 0) return info.content;
    return header.filter.filtered ? CInfosDateTime::Now() : info.acquisition;
}

// The version is stored with VR DS, so a program version that does not fit there gives way to a
// fixed text.
std::string GetAnnotationVersion() {
    const std::string_view version = GetProgramFileVersion();
    return FitsIn(Vr::DS, version) ? NormaliseVersion(version) : "1...";
}

// The version decides what the blob holds, so the two must agree, whichever version the header's
// annotations were read under.
void WriteAnnotations(ModuleWriter& out, const CDrawingStore& drawings) {
    // Works on a copy, as the header is const and its drawings keep the version they were read
    // under. The new version must be set before `Serialize`, which builds the blob for it.
    CDrawingStore store{drawings};
    store.version = GetAnnotationVersion();
    if (!store.Serialize()) out.Fail();
    out.Text(PrivateElement::AnnotationVersion, store.version);
    // The size is passed on even when it is 0, whereas an empty blob is not written at all.
    out.Integer(PrivateElement::AnnotationBlobSize, std::ssize(store.Blob()));
    if (!store.Blob().empty()) out.BytesAsOB(PrivateElement::AnnotationBlob, store.Blob());
}

}  // namespace

CElementSQIcon::CElementSQIcon(const CHeader& iconHeader, ByteSpan iconPixels, bool implicitVr)
    : CElementSequence{Encoding{implicitVr}} {
    // The item is filled only from a complete pixel module, so a failed thumbnail leaves no
    // partial description. `WriteIcon` looks at the status and drops such an item.
    const CImagePixelModule module{iconHeader, iconPixels, implicitVr};
    if (module.IsOk()) {
        module.AppendTo(*this);
    } else {
        SetStatus(DicomStatus::Unsupported);
    }
}

CGeneralImageModule::CGeneralImageModule(CInfosDicomList& dataSet, bool mark) {
    // Sets the default before `Read`, so that a value found in the file replaces it. In the
    // opposite order the default would wipe out the file's mark.
    ModuleWriter{*this, kGeneralImage}.Flag(tags::kLossyImageCompression, false);
    Read(kGeneralImage, dataSet, mark);
    // Whether the ratio is compulsory is known only after the flag has been read, hence a second
    // lookup.
    if (GetFlag(tags::kLossyImageCompression)) Require(kRequiredRatio, dataSet, mark);
}

CGeneralImageModule::CGeneralImageModule(const CHeader& header, Icon icon, bool implicitVr)
    : DicomModule{implicitVr} {
    // `Icon` is passed by value but points to the caller's header, so the caller sees the new
    // path, even if the icon is then left out.
    if (icon.header) icon.header->fullPath = header.fullPath;
    const CInfosImage& info = header.imageInfo;
    // Chosen once for both date and time. Two separate calls could take the present time on either
    // side of midnight and yield a pair that never existed.
    const CInfosDateTime content = ChooseContentDate(header);

    ModuleWriter out{*this, kGeneralImage};
    out.Text(tags::kInstanceNumber, header.imageGroup.instanceNumber);
    WritePatientOrientation(out, header);
    // A scanned image gets no acquisition date or time here; for the others both are required.
    if (!IsScanned(header.imageType)) {
        out.RequiredText(tags::kAcquisitionDate, info.acquisition.FormatDate());
        out.RequiredText(tags::kAcquisitionTime, info.acquisition.FormatTime());
    }
    out.Texts(tags::kImageType, ListImageTypeValues(header));
    out.Text(tags::kImageComments, info.comment);
    WriteIcon(out, icon);
    WriteSourceImage(out, header);
    WriteLossyMarks(out, info);
    out.Text(tags::kContentDate, content.FormatDate());
    out.Text(tags::kContentTime, content.FormatTime());
}

CGeneralImageModuleBelvix::CGeneralImageModuleBelvix(CInfosDicomList& dataSet,
                                                     uint16_t privateBlock, bool mark)
    : CGeneralImageModule{dataSet, mark} {
    SetPrivateBlock(privateBlock);
    Read(kPrivateImage, dataSet, mark);
}

CGeneralImageModuleBelvix::CGeneralImageModuleBelvix(const CHeader& header, Icon icon,
                                                     uint16_t privateBlock, bool implicitVr)
    : CGeneralImageModule{header, icon, implicitVr} {
    SetPrivateBlock(privateBlock);
    // The element number of the creator is the block number, known only at run time, so its
    // one-row table is built here and not among the constants.
    const std::array creator{Attribute{Tag{kPrivateGroup, privateBlock}, Vr::LO, Type1, IfPresent}};
    ModuleWriter{*this, creator}.Text(creator[0].key, kPrivateCreator);

    ModuleWriter out{*this, kPrivateImage};
    // A digital radiograph has the standard's attribute for this.
    if (!IsDigitalXRay(header.imageType)) {
        out.Flag(PrivateElement::Mirrored, header.orientation.mirrored);
    }
    // Runs for every image, with or without drawings, so the version and size do not depend on
    // there being annotations.
    WriteAnnotations(out, header.drawings);
    out.Integer(PrivateElement::PixelSum, header.storedPixelSum);
}

}  // namespace odentra
