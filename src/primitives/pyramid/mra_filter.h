#pragma once

// The detail enhancement of 12-bit images: split into a pyramid, amplify each detail level by
// its own curve, and put the image together again. The source may be the destination.

#include "primitives/kernels/grey_views.h"
#include "primitives/pyramid/mra_parameters.h"
#include "primitives/pyramid/pyramid.h"

namespace odentra {

enum class MRAStatus : int { Ok = 0, Failed = -1 };

/// The filter step by step: `Build`, `ApplyGainCurves`, `Reconstruct`. A step that fails or comes
/// out of turn leaves it failed until `Release` or `Init`.
class CMRAFilter {
public:
    enum class State : int { New = 0, Built = 1, Failed = -1 };

    /// `bits` is the depth of the output.
    explicit CMRAFilter(int bits = 12) : bits_{bits} {}
    void Init(int bits);

    MRAStatus Build(ConstGrey16 source);
    /// The robust variance of a detail level; a negative level means level 0. -1 unless built.
    double GetLevelVariance(int level);
    MRAStatus ApplyGainCurves(const MRAParameterTable& table);
    /// Writes the truncated values, limited to the depth, into the top left of a destination at
    /// least as large as the source. The filter is then new again.
    MRAStatus Reconstruct(Grey16 destination);
    void Release();

    State GetState() const { return state_; }

private:
    MRAStatus Fail();

    int bits_;
    State state_ = State::New;
    CPyramid finest_;
};

/// All steps of a 12-bit `CMRAFilter`; false when one fails.
bool MRAFilterWithTable(Grey16 destination, ConstGrey16 source, const MRAParameterTable& table);

/// The whole filter with the default curves, which keep slope 1 above their thresholds.
bool MRAFilterDefaultCurves(Grey16 destination, ConstGrey16 source);

}  // namespace odentra
