/*
 * Works out which software wrote a DICOM file and builds the converter that suits it. The
 * implementation name decides the creator and how names and versions are split, while the class
 * UID helps choose between the two converters. The factory keeps the resulting identity, which
 * also steers the handling of "MONOCHROME1" values. Once the converter's constructor has filled
 * the header, the names and versions in it are replaced by those of the identity.
 */
#include "dicomfiles/converters/converter_factory.h"

#include <algorithm>

#include "dicomfiles/converters/converter_v1.h"
#include "header/metadata/uid.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace odentra {
namespace {

constexpr std::string_view kWindowsName = "BELVIX WINDOWS";
constexpr std::string_view kMacName = "BELVIX MAC";

// The order of the tests settles names that match more than one: Windows goes before Mac, and Mac
// before the SDK. A name with none of the marks, an empty one included, is foreign.
Creator CreatorOf(std::string_view implementation) {
    const auto has = [=](std::string_view part) { return Contains(implementation, part); };
    if (has(kWindowsName) || has("QZ")) return Creator::Windows;
    if (has(kMacName) || has("BMAC")) return Creator::Mac;
    return has("MOX") ? Creator::Sdk : Creator::Foreign;
}

// The present form: "QZ_6_13" and "QZ 6.13".
void ReadJoinedNames(std::string_view implementation, std::string_view software,
                     WriterIdentity& writer) {
    // The caller has made sure that there is an underscore. "QZ_6_13" is cut at the first one into
    // "QZ" and "6_13", and the replacement then turns the version into "6.13".
    const size_t underscore = implementation.find('_');
    writer.creatorName = implementation.substr(0, underscore);
    writer.creatorVersion = implementation.substr(underscore + 1);
    std::ranges::replace(writer.creatorVersion, '_', '.');
    // "QZ 6.13" gives "QZ" and "6.13". Without a blank, both software fields stay empty.
    if (const size_t blank = software.find(' '); blank != std::string_view::npos) {
        writer.softwareName = software.substr(0, blank);
        writer.softwareVersion = software.substr(blank + 1);
    }
}

// The early form: a product name that ends in a version digit.
void ReadProductName(std::string_view implementation, std::string_view software,
                     WriterIdentity& writer) {
    // These plain copies stand for any name that no branch below recognises.
    writer.creatorName = implementation;
    writer.creatorVersion = writer.softwareVersion = software;
    if (Contains(implementation, kMacName)) {
        writer.creatorName = "BMAC";
        // The last character serves as the version, and back() is valid because the name was just
        // found to contain the product name. For "BELVIX MAC 5" both versions start as "5".
        writer.creatorVersion = writer.softwareVersion = implementation.back();
        if (const size_t at = software.find(kMacName); at != std::string_view::npos) {
            // A fuller version in the software text takes precedence: "BELVIX MAC 5.2" loses the
            // product name and then its blanks, which leaves "5.2".
            writer.softwareVersion = std::string{software}.erase(at, kMacName.size());
            std::erase(writer.softwareVersion, ' ');
        }
    } else if (Contains(implementation, "MOX Toolkit")) {
        writer.creatorName = "MOXSDK";
    } else if (Contains(implementation, kWindowsName)) {
        writer.creatorName = "QZ";
        writer.creatorVersion = "6";
        writer.softwareVersion = implementation.back();
    }
    writer.softwareName = writer.creatorName;
}

// The UID ends in the writer's version. Each number is held against 1.0.4.0 by itself, which is no
// true ordering, but it is what has always chosen the converter of a stored file.
bool IsNewerWriter(std::string_view classUID) {
    constexpr std::array kLastOldVersion{1, 0, 4, 0};
    const auto parts = Split(classUID, '.');
    return parts.size() < kLastOldVersion.size() ||
           !std::equal(
               kLastOldVersion.rbegin(), kLastOldVersion.rend(), parts.rbegin(),
               [](int last, std::string_view part) { return ParseLeadingInt(part) <= last; });
}

}  // namespace

WriterIdentity IdentifyWriter(std::string_view implementation, std::string_view software,
                              std::string_view classUID) {
    WriterIdentity writer{.creator = CreatorOf(implementation)};
    // A foreign writer keeps its texts unsplit, its versions empty and useV1 at its default of
    // true, so its UID plays no part in the choice.
    if (writer.creator == Creator::Foreign) {
        writer.creatorName = implementation;
        writer.softwareName = software;
        return writer;
    }
    if (Contains(implementation, "_")) {
        ReadJoinedNames(implementation, software, writer);
    } else {
        ReadProductName(implementation, software, writer);
    }
    // Mac files go to V1 whatever their UID says; for the Windows and SDK writers the UID decides.
    writer.useV1 = writer.creator == Creator::Mac || IsNewerWriter(classUID);
    return writer;
}

bool HoldsOtherMakersValues(Creator creator, bool hasOurBlock, std::string_view classUID) {
    return creator == Creator::Foreign && !hasOurBlock &&
           !classUID.starts_with(kImplementationClassPrefix);
}

// The result lives in the factory, so the returned reference shows the next file's writer after
// another call.
const WriterIdentity& CFichierDicomToHeaderFactory::DetectCreator(const CDicomIOD& image) {
    const ImageAttributes file{image};
    // A scanned image has its software version taken from the secondary capture equipment, other
    // images from the general equipment module.
    const std::string software =
        file.type == ImageType::Scanned
            ? file.scEquipment.Text(tags::kSecondaryCaptureDeviceSoftwareVersions)
            : file.equipment.Text(tags::kSoftwareVersions);
    writer_ = IdentifyWriter(file.meta.Text(tags::kImplementationVersionName), software,
                             file.meta.Text(tags::kImplementationClassUid));
    return writer_;
}

std::unique_ptr<CFichierDicomToHeader> CFichierDicomToHeaderFactory::CreateConverter(
    const CDicomIOD& image, const CHeader& templateHeader) {
    // Other makers store "MONOCHROME1" values the other way round. A file that holds the family's
    // private block was made by the family's software, whichever program wrote it last; one that
    // the family's software wrote last, from whatever image, holds its values in the usual sense.
    const bool othersValues =
        HoldsOtherMakersValues(DetectCreator(image).creator, image.privateBlock != kNoPrivateBlock,
                               ImageAttributes{image}.meta.Text(tags::kImplementationClassUid));
    // DetectCreator, called above, must have run by now, because it sets writer_. The older
    // converter gets no flag, as its constructor chooses inversion itself.
    auto converter = writer_.useV1
                         ? std::make_unique<CFichierDicomToHeaderV1>(
                               image, templateHeader,
                               othersValues ? Monochrome1::InvertPixels : Monochrome1::KeepPixels)
                         : std::make_unique<CFichierDicomToHeader>(image, templateHeader);
    // Done after construction, since the fills run inside the constructor and would otherwise have
    // the last word. The converter is returned even without a header, so callers must check
    // Succeeded.
    if (CHeader* header = converter->GetHeader()) {
        header->equipment.SetCreatorName(writer_.creatorName);
        header->equipment.SetCreatorVersion(writer_.creatorVersion);
        header->equipment.SetSoftwareName(writer_.softwareName);
        header->equipment.SetSoftwareVersion(writer_.softwareVersion);
    }
    return converter;
}

}  // namespace odentra
