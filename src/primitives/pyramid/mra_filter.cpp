/*
 * Splits a 16-bit image into float levels, changes the detail coefficients in place, then merges
 * the levels and stores the result. The class guards this order with its state: `Build` needs New,
 * the later steps need Built, and a refused call makes it Failed. The destination is written only
 * after the merge, from the pyramid's own arrays, which is why it may be the source. The free
 * functions at the end run the whole chain on a local pyramid.
 */
#include "primitives/pyramid/mra_filter.h"

#include "primitives/kernels/row_loops.h"
#include "primitives/pyramid/level_operations.h"

namespace odentra {
namespace {

constexpr int kXRayBits = 12;
constexpr double kNoVariance = -1;

ODENTRA_HOT_LOOP void StoreRow(const float* row, float top, uint16_t* __restrict out, int width) {
    for (int x = 0; x < width; ++x) {
        const float positive = row[x] > 0 ? row[x] : 0;  // also what is no number
        // Limiting before the conversion keeps the value in range: with a top of 4095, 5000.7
        // gives 4095 and 17.9 gives 17.
        out[x] = static_cast<uint16_t>(static_cast<int>(positive < top ? positive : top));
    }
}

bool CollapseInto(CPyramid& finest, Grey16 destination, int bits) {
    // The size tests come before `Collapse`, which uses up the levels, so a destination that is
    // too small leaves the pyramid unmerged.
    if (!destination.topRow || destination.width < finest.Width() ||
        destination.height < finest.Height() || !CMRARoot{&finest}.Collapse()) {
        return false;
    }
    // 12 bits give 4095. The clamp to 16 keeps the top within what a `uint16_t` holds.
    const auto top = static_cast<float>((1 << std::clamp(bits, 0, 16)) - 1);
    ForEachRow(finest.Width(), finest.Height(), [&](int y) {
        StoreRow(finest.Array().Row(y), top, destination.Row(y), finest.Width());
    });
    return true;
}

// Calls visit(coefficients, parameters) for every level but the low-pass remainder.
template <typename Visit>
void ForEachDetailLevel(const CMRANode& finest, const MRAParameterTable& table, Visit visit) {
    const CMRANode* level = &finest;
    for (const MRALevelParams& params : table) {
        // A level without a next one is the remainder, so a shorter pyramid leaves the table's
        // last entries unused.
        if (!level->Next()) return;
        visit(level->Array().View(), params);
        level = level->Next();
    }
}

}  // namespace

void CMRAFilter::Init(int bits) {
    bits_ = bits;
    Release();
}

MRAStatus CMRAFilter::Build(ConstGrey16 source) {
    if (state_ != State::New || !finest_.LoadFromImage(source) ||
        !CMRARoot{&finest_}.BuildLevels(kMRADetailLevels)) {
        return Fail();
    }
    state_ = State::Built;
    return MRAStatus::Ok;
}

double CMRAFilter::GetLevelVariance(int level) {
    if (state_ != State::Built || level >= kMRADetailLevels) {
        Fail();
        return kNoVariance;
    }
    const CMRANode* node = &finest_;
    // `Build` succeeds only with six levels below the finest, so this walk, to level 5 at most,
    // meets no null.
    for (; level > 0; --level) node = node->Next();
    return MRARobustVariance(node->Array());
}

MRAStatus CMRAFilter::ApplyGainCurves(const MRAParameterTable& table) {
    if (state_ != State::Built) return Fail();
    ForEachDetailLevel(finest_, table, ApplyGainCurve);
    return MRAStatus::Ok;
}

MRAStatus CMRAFilter::Reconstruct(Grey16 destination) {
    if (state_ != State::Built || !CollapseInto(finest_, destination, bits_)) return Fail();
    Release();
    return MRAStatus::Ok;
}

void CMRAFilter::Release() {
    finest_.Clear();
    state_ = State::New;
}

MRAStatus CMRAFilter::Fail() {
    state_ = State::Failed;
    return MRAStatus::Failed;
}

bool MRAFilterWithTable(Grey16 destination, ConstGrey16 source, const MRAParameterTable& table) {
    CMRAFilter filter{kXRayBits};
    return filter.Build(source) == MRAStatus::Ok &&
           filter.ApplyGainCurves(table) == MRAStatus::Ok &&
           filter.Reconstruct(destination) == MRAStatus::Ok;
}

bool MRAFilterDefaultCurves(Grey16 destination, ConstGrey16 source) {
    CPyramid finest;
    if (!finest.LoadFromImage(source)) return false;
    // Short of memory there are fewer levels, which are filtered all the same.
    CMRARoot{&finest}.BuildLevels(kMRADetailLevels);
    ForEachDetailLevel(
        finest, InitMRAParameterTable(), [](ImageView<float> level, const MRALevelParams& params) {
            ApplyDefaultGainCurve(level, params.enhancementFactor, params.largeScaleThreshold);
        });
    return CollapseInto(finest, destination, kXRayBits);
}

}  // namespace odentra
