/*
 * Tells an image's kind, type and number from its file name, and makes up names for new images.
 * The extension is looked up in two tables and decides the type, while the title holds the prefix,
 * the number and the A of a processed image. Only the naming of new files looks at the disk, to
 * list a folder and to tell subfolders from files; all else works on the text of the path.
 */
#include "header/file_names.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/folders.h"
#include "platform/text.h"

namespace odentra {
namespace {

using enum ImageType;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLegacyLetters = "TDCRFPHSBXNY";
constexpr std::string_view kVolumePrefix = "VOL_";
constexpr std::string_view kGenericExtension = ".qz";

struct TypeNames {
    ImageType type;
    std::string_view extension;
    std::string_view prefix{};
};

// The types that are written under names of their own.
constexpr TypeNames kWrittenNames[] = {
    {Sensor, ".nsq", "R"},
    {Camera, ".kmv", "S"},
    {Panoramic, ".pano", "P"},
    {Cephalometric, ".ceph", "H"},
    {ExtraOral, ".dx", "T"},
    {IntraOral, ".io", "T"},
    {VisibleLight, ".vl", "D"},
    {Scanned, ".sc", "C"},
    {FullMouthSeries, ".fms", "F"},
    {CR, ".cr", "CR"},
    {CRIntraOral, ".crio", "CI"},
    {CRPanoramic, ".crpano", "CP"},
    {CRCephalometric, ".crceph", "CH"},
    {Supplement, ".sup", "U"},
};

// The further extensions that are read. ".crfp", which processed plate images get, is not known.
constexpr TypeNames kFurtherExtensions[] = {
    {ExtraOral, ".dxfp"}, {IntraOral, ".iofp"}, {Context, ".cqz"}, {Dicom, ".dcm"}};

// A type that `IsScanned` accepts is looked up as `Scanned` and so gets ".sc" and "C". A type
// without a row gets ".qz" and an empty prefix.
TypeNames NamesOf(ImageType type) {
    if (IsScanned(type)) type = Scanned;
    for (const TypeNames& names : kWrittenNames) {
        if (names.type == type) return names;
    }
    return {type, kGenericExtension};
}

// `Generic` is also the answer for an empty or unknown extension, so a caller that must tell ".qz"
// from those has to test for it first, as `GetFileNameKind` does.
ImageType TypeOfExtension(std::string_view extension) {
    for (const std::span<const TypeNames> table :
         {std::span<const TypeNames>{kWrittenNames}, {kFurtherExtensions}}) {
        for (const TypeNames& names : table) {
            if (EqualsIgnoringCase(names.extension, extension)) return names.type;
        }
    }
    return Generic;
}

// A path's last component, split at its last dot, also when that is its first character.
struct FileName {
    std::string title;
    std::string extension;

    explicit FileName(const Path& path) : title{path.filename().native()} {
        // Without a dot `rfind` gives the largest size_t, which is cut to the length here: the
        // title stays whole and the extension empty.
        const size_t dot = std::min(title.rfind('.'), title.size());
        extension = title.substr(dot);
        title.resize(dot);
    }
};

// Also true when nothing is left from `start` on, so a letter without digits, such as "T.tif",
// counts as a legacy name.
bool HasOnlyDigitsFrom(std::string_view text, size_t start) {
    return text.find_first_not_of(kDigits, start) == std::string_view::npos;
}

// The first `prefixLength` characters are not looked at. "CR7A" with a length of 2 loses its A,
// and the "7" that remains after the prefix passes.
bool IsVariantTitle(std::string_view title, size_t prefixLength) {
    return EndsWithIgnoringCase(title, "A") &&
           HasOnlyDigitsFrom(title.substr(0, title.size() - 1), prefixLength);
}

FileNameKind KindOfTiffTitle(std::string_view title) {
    // The test for an empty title must come first, as the next one reads its first character.
    if (title.empty() || kLegacyLetters.find(ToUpper(title[0])) == std::string_view::npos) {
        return FileNameKind::Other;
    }
    if (HasOnlyDigitsFrom(title, 1)) return FileNameKind::Legacy;
    return IsVariantTitle(title, 1) ? FileNameKind::LegacyProcessed : FileNameKind::Other;
}

// Prefixes are plain text, so scanned images ("C") are numbered along with the CR ones, and every
// subfolder counts for a volume.
bool SharesNumbering(ImageType type, const Path& entry) {
    const FileName name{entry};
    if (name.extension == ".txt" || name.extension == ".xml") return false;
    // Asks the disk, so `entry` has to be the full path and not just the name.
    if (type == Folder) return IsFolder(entry);
    // A type without a prefix matches every name here, so its numbers go above those of all images
    // in the folder.
    return StartsWithIgnoringCase(name.title, GetPrefixForType(type));
}

}  // namespace

// ".tif" is in neither table and ".qz" would come back as `Generic`, so both are settled before
// the lookup.
FileNameKind GetFileNameKind(const Path& path) {
    const FileName name{path};
    if (EqualsIgnoringCase(name.extension, ".tif")) return KindOfTiffTitle(name.title);
    if (EqualsIgnoringCase(name.extension, kGenericExtension)) return FileNameKind::Native;
    const ImageType type = TypeOfExtension(name.extension);
    if (type == Dicom) return FileNameKind::Dicom;
    return type == Generic || type == Context ? FileNameKind::Other : FileNameKind::Native;
}

bool IsAVariantFileName(const Path& path) {
    constexpr size_t kLongestPrefix = 2;
    const FileNameKind kind = GetFileNameKind(path);
    return kind == FileNameKind::LegacyProcessed ||
           (kind == FileNameKind::Native && IsVariantTitle(FileName{path}.title, kLongestPrefix));
}

// "R12A.nsq" is cut to "R12A", then to "12A", and the conversion stops at the A and gives 12. A
// title without a dot is used whole.
int GetFileNumber(std::string_view title) {
    title = title.substr(0, title.rfind('.'));
    title.remove_prefix(std::min(title.find_first_of(kDigits), title.size()));
    int number = 0;  // Stays when the conversion fails.
    std::from_chars(title.data(), title.data() + title.size(), number);
    return number;
}

bool IsVolumeFolder(const Path& path) {
    return StartsWithIgnoringCase(path.filename().native(), kVolumePrefix);
}

std::string_view GetExtensionForType(ImageType type) { return NamesOf(type).extension; }

std::string_view GetPrefixForType(ImageType type) { return NamesOf(type).prefix; }

// The name alone decides, and the volume prefix goes before the extension: "VOL_1.nsq" is a
// `Folder`.
ImageType GetImageTypeFromPath(const Path& path) {
    return IsVolumeFolder(path) ? Folder : TypeOfExtension(FileName{path}.extension);
}

// With R3 and R12A in the folder, the next sensor image is R13. Nothing reserves the name, so a
// second call gives the same one until an entry of that name exists.
std::string BuildNextFileName(ImageType type, const Path& folder) {
    if (folder.empty()) return {};
    // Wider than the int from `GetFileNumber`, so counting on from the largest int does not
    // overflow.
    int64_t number = 0;
    std::set<std::string> taken;
    for (const std::string& entry : ListFolder(folder)) {
        if (!SharesNumbering(type, folder / entry)) continue;
        const std::string title = FileName{entry}.title;
        number = std::max<int64_t>(number, GetFileNumber(title));
        // Stored in capitals to match the prefixes, which are in capitals too, so that "r13" also
        // blocks "R13".
        taken.insert(ToUpper(title));
    }
    // Only a number beyond the range of an int can be taken already.
    const std::string prefix{type == Folder ? kVolumePrefix : GetPrefixForType(type)};
    std::string name;
    // After R2147483647 comes R2147483648, which `GetFileNumber` reads as 0. The next call
    // therefore arrives at that name again, finds it taken and goes on to R2147483649.
    do {
        name = prefix + std::to_string(++number);
    } while (taken.contains(name));
    return name;
}

}  // namespace odentra
