/*
 * Translates between region names, kinds and codes, and works out which way the patient faces in a
 * cephalometric image. The region lookups search one constant table in either direction. The
 * orientation comes from the view code, with the side, the angle and the mirroring used where they
 * matter.
 */
#include "header/codes/regions.h"

#include <utility>

namespace odentra {
namespace {

// Kinds and meanings are unique, so the order of rows is free. `None` has no row and looks up as
// empty. Meanings match exactly: "Jaw region" with a small r finds nothing.
constexpr std::pair<RegionKind, AnatomicRegion> kRegions[] = {
    {RegionKind::MaxillaAndMandible, {"Maxilla and mandible", "T-D1217"}},
    {RegionKind::Maxilla, {"Maxilla", "T-11170"}},
    {RegionKind::Mandible, {"Mandible", "T-11180"}},
    {RegionKind::TemporomandibularJoint, {"Temporomandibular joint", "T-15290"}},
    {RegionKind::ParanasalSinus, {"Paranasal sinus", "T-22000"}},
    {RegionKind::Skull, {"Skull", "T-11100"}},
    {RegionKind::Hand, {"Hand", "T-D8700"}},
    {RegionKind::Jaw, {"Jaw Region", "T-D1213"}},
    {RegionKind::Head, {"Head", "T-D1100"}},
};

// The unit program codes of the cephalometric views.
constexpr int kPosteroAnteriorView = 192;
constexpr int kAnteroPosteriorView = 193;
constexpr int kLateralView = 194;
constexpr int kObliqueView = 195;
constexpr int kSubmentoVertexView = 196;

// Where the rows point in the image as it was taken, and in its mirror image.
struct RowDirection {
    std::string_view plain;
    std::string_view mirrored;
};

RowDirection ObliqueRowDirection(int degrees) {
    // Full turns come first, or 360 would fall into the next test. That one takes 315 as well as
    // -45, giving "PR"; 45 goes on to "AR", and the last return is left for exactly 270.
    if (degrees == 0 || degrees == 360) return {"R", "L"};
    if (degrees < 0 || degrees > 270) return {"PR", "AL"};
    if (degrees < 90) return {"AR", "PL"};
    if (degrees == 90) return {"A", "P"};
    if (degrees < 180) return {"AL", "PR"};
    if (degrees == 180) return {"L", "R"};
    if (degrees < 270) return {"PL", "AR"};
    return {"P", "A"};
}

RowDirection RowDirectionOf(int viewCode, bool leftSide, int degrees) {
    switch (viewCode) {
        case kPosteroAnteriorView:
        case kSubmentoVertexView: return {"L", "R"};
        case kAnteroPosteriorView: return {"R", "L"};
        // The side matters for this view alone, as the angle does for the oblique one.
        case kLateralView: return leftSide ? RowDirection{"A", "P"} : RowDirection{"P", "A"};
        case kObliqueView: return ObliqueRowDirection(degrees);
        default: return {"L", "L"};
    }
}

}  // namespace

RegionKind GetAnatomicRegionKind(std::string_view meaning) {
    for (const auto& [kind, region] : kRegions) {
        if (region.meaning == meaning) return kind;
    }
    return RegionKind::None;
}

std::optional<AnatomicRegion> GetAnatomicRegionByKind(RegionKind kind) {
    for (const auto& [rowKind, region] : kRegions) {
        if (rowKind == kind) return region;
    }
    return std::nullopt;
}

ViewOrientation GetOrientationByViewAngle(int viewCode, bool leftSide, bool mirrored, int degrees) {
    const RowDirection row = RowDirectionOf(viewCode, leftSide, degrees);
    // Mirroring swaps left and right in the image, so the column direction stays. A mirrored
    // lateral view of the left side gives "P" and "F" where the plain one gives "A" and "F".
    return {mirrored ? row.mirrored : row.plain, viewCode == kSubmentoVertexView ? "P" : "F"};
}

}  // namespace odentra
