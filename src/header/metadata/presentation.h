#pragma once

namespace odentra {

struct FilterChoice {
    int kind = 0;  ///< 0 is none; the engine gives the others their meaning.
    int parameter = 0;

    bool operator==(const FilterChoice&) const = default;
};

/// The enhancement filter of an image.
struct CInfosFilter {
    int kind = 0;
    int parameter = 0;
    bool filtered = false;  ///< The pixels are already processed for presentation.
    bool kindChanged = true;
    bool parameterChanged = true;

    CInfosFilter() = default;
    /// A copy counts as changed.
    CInfosFilter(const CInfosFilter& other) { *this = other; }
    CInfosFilter& operator=(const CInfosFilter& other);

    void Reset() { *this = CInfosFilter(); }

    /// Pixels that are already filtered take no further filter: both values become 0.
    void SetFilter(int newKind, int newParameter);
    /// The parameter is 0 without a filter.
    FilterChoice GetFilter() const { return {kind, kind == 0 ? 0 : parameter}; }
};

/// The colour map through which a grey image is shown.
struct CInfosDisplay {
    int colorLUT = 0;  ///< 0 is grey.

    void SetColorLUT(int number) { colorLUT = number; }
};

}  // namespace odentra
