/*
 * Classifies a path by its extension and file name alone, without opening the file.
 * IsLegacyFileName joins the checks of extension, first letter and number; LegacyKindOfName adds
 * the kind to a name that passes, and LegacySeriesLayout narrows that to series names.
 * LegacyKindOfFirstLetter skips the checks and looks at the letter only.
 */
#include "header/legacy/legacy_names.h"

#include <string>
#include <string_view>

#include "platform/text.h"

namespace odentra {
namespace {

constexpr std::string_view kSeriesLetters = "BFXYHN";  // In the order of their layouts.

char FirstLetter(const Path& path) {
    const std::string name = path.filename().string();
    // The null character stands for an empty name and matches no kind.
    return name.empty() ? '\0' : ToUpper(name.front());
}

}  // namespace

LegacyContainer LegacyContainerOf(const Path& path) {
    const std::string extension = path.extension().string();
    if (EqualsIgnoringCase(extension, ".tif")) return LegacyContainer::Tiff;
    if (EqualsIgnoringCase(extension, ".jpg")) return LegacyContainer::Jpeg;
    return LegacyContainer::None;
}

bool IsLegacyFileName(const Path& path) {
    if (LegacyContainerOf(path) == LegacyContainer::None) return false;
    if (LegacyKindOfFirstLetter(path) == LegacyKind::None) return false;
    // An extension was found, so the stem holds at least the first letter and substr(1) cannot
    // throw.
    std::string number = path.stem().string().substr(1);
    if (!number.empty() && ToUpper(number.back()) == 'A') number.pop_back();
    // The second search refuses an empty number as well as one of zeros only: "R12A.TIF" passes
    // with 12, "R.TIF" and "R000.TIF" do not.
    return number.find_first_not_of("0123456789") == std::string::npos &&
           number.find_first_not_of('0') != std::string::npos;
}

LegacyKind LegacyFileNameKind(char letter) {
    switch (const char upper = ToUpper(letter)) {
        case 'R': return LegacyKind::Sensor;
        case 'S': return LegacyKind::Camera;
        case 'P': return LegacyKind::Panoramic;
        case 'T': return LegacyKind::Grey;
        case 'C': return LegacyKind::Colour;
        default:
            return kSeriesLetters.find(upper) != std::string_view::npos ? LegacyKind::Series
                                                                        : LegacyKind::None;
    }
}

LegacyKind LegacyKindOfFirstLetter(const Path& path) {
    return LegacyFileNameKind(FirstLetter(path));
}

LegacyKind LegacyKindOfName(const Path& path) {
    return IsLegacyFileName(path) ? LegacyKindOfFirstLetter(path) : LegacyKind::None;
}

int LegacySeriesLayout(const Path& path) {
    if (LegacyKindOfName(path) != LegacyKind::Series) return 0;
    // The letter is known to be in the list here, so B gives 1 and N gives 6.
    return static_cast<int>(kSeriesLetters.find(FirstLetter(path))) + 1;
}

}  // namespace odentra
