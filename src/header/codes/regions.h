#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace odentra {

enum class RegionKind : int32_t {
    None = 0,
    MaxillaAndMandible = 1,
    Maxilla = 2,
    Mandible = 3,
    TemporomandibularJoint = 4,
    ParanasalSinus = 5,
    Skull = 6,
    Hand = 7,
    Jaw = 8,
    Head = 9,
};

/// For a visible-light picture, intra-oral means endoscopic and extra-oral photographic.
enum class SiteKind : int32_t { None = 0, IntraOral = 1, ExtraOral = 2 };

enum class Laterality : int32_t { None = 0, Right = 1, Left = 2, Both = 3, Unknown = 4 };

/// The anatomic region of an image. All five values are carried unchecked.
struct CAnatRegion {
    RegionKind kind{};
    int secondValue = 0;
    SiteKind siteKind{};  ///< The view class.
    Laterality laterality{};
    /// For extra-oral and CR images the patient orientation, such as `L\F`.
    std::string regionCode;

    void Reset() { *this = {}; }
    void SetRegionCode(std::string_view text) { regionCode = text; }
};

/// A region's SNOMED code value and meaning.
struct AnatomicRegion {
    std::string_view meaning;
    std::string_view code;
};

/// The kind with exactly this meaning, or none.
RegionKind GetAnatomicRegionKind(std::string_view meaning);
std::optional<AnatomicRegion> GetAnatomicRegionByKind(RegionKind kind);

/// The patient directions along the rows and down the columns of an image.
struct ViewOrientation {
    std::string_view row;
    std::string_view column;

    bool operator==(const ViewOrientation&) const = default;
};

/// The orientation of a cephalometric view, given by its unit program code and primary angle.
ViewOrientation GetOrientationByViewAngle(int viewCode, bool leftSide, bool mirrored, int degrees);

}  // namespace odentra
