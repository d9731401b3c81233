/*
 * Builds the chain of levels and merges it again. Each node owns the next coarser one, so dropping
 * a level drops all below it, while the parent pointer is only borrowed. `Reduce` makes the next
 * level and leaves the difference in its own array; `Expand` adds it back and deletes that level.
 * `CMRARoot` repeats these steps over the whole chain and changes the arrays in place.
 */
#include "primitives/pyramid/pyramid.h"

#include "primitives/kernels/row_loops.h"
#include "primitives/pyramid/reduce_expand.h"

namespace odentra {
namespace {

template <typename T, typename Convert>
ODENTRA_HOT_LOOP void ConvertRow(const T* row, float* __restrict out, int width, Convert convert) {
    for (int x = 0; x < width; ++x) out[x] = convert(row[x]);
}

}  // namespace

CMRANode::CMRANode(CMRANode& parent, bool allocate)
    : parent_{&parent}, filterIndex_{parent.filterIndex_} {
    if (allocate) AllocArray(parent.NextWidth(), parent.NextHeight());
}

template <typename T, typename Convert>
bool CMRANode::Load(ImageView<const T> source, Convert convert) {
    // The old levels go before the source is looked at, so the source must not be a view of this
    // node's own array.
    Clear();
    if (!HasPixels(source) || !AllocArray(source.width, source.height)) return false;
    ForEachRow(Width(), Height(),
               [&](int y) { ConvertRow(source.Row(y), array_.Row(y), Width(), convert); });
    return true;
}

bool CMRANode::LoadFromArray(ImageView<const float> array) {
    return Load(array, [](float value) { return value; });
}

bool CMRANode::LoadFromImage(ConstGrey16 image) {
    return Load(image, [](uint16_t pixel) { return static_cast<float>(pixel); });
}

bool CMRANode::LoadThroughLut(ConstGrey16 image, std::span<const float> lut) {
    // An empty table is turned into an empty image, which `Load` refuses; otherwise `lut.size() -
    // 1` would wrap around. With 4096 entries, pixel 5000 takes entry 4095.
    return Load(lut.empty() ? ConstGrey16{} : image,
                [lut](size_t pixel) { return lut[std::min(pixel, lut.size() - 1)]; });
}

void CMRANode::Clear() {
    array_.Free();
    next_.reset();
}

// The recursion reaches the coarsest level first, since `Expand` needs a next level that is
// already whole.
bool CMRANode::CollapseFrom() { return !next_ || (next_->CollapseFrom() && Expand()); }

int CMRANode::NextWidth() const { return ReducedLength(Width()); }

int CMRANode::NextHeight() const { return ReducedLength(Height()); }

bool CPyramid::CreateNextLevel() {
    SetNext(std::make_unique<CPyramid>(*this, true));
    if (!Next()->Array().IsValid()) SetNext(nullptr);
    return Next() != nullptr;
}

bool CPyramid::ReduceToNext() {
    if (CreateNextLevel() && ReduceImage(Array(), Next()->Array())) return true;
    // Without a complete low-pass this level stays the last one, its samples untouched.
    SetNext(nullptr);
    return false;
}

// The low-pass must be taken before the subtraction, which overwrites the samples it is computed
// from.
bool CPyramid::Reduce() { return ReduceToNext() && SubtractExpanded(Next()->Array(), Array()); }

bool CPyramid::Expand() {
    if (!Next() || !AddExpanded(Next()->Array(), Array())) return false;
    SetNext(nullptr);
    return true;
}

bool CPyramid::Copy(const CMRANode& source) {
    if (&source == this) return true;
    if (!LoadFromArray(source.Array())) return false;
    SetFilterIndex(source.FilterIndex());
    if (!source.Next()) return true;

    // This follows the load, which clears the coarser levels. The new node gets no array here
    // because its own `Copy` allocates one.
    SetNext(std::make_unique<CPyramid>(*this, false));
    if (Next()->Copy(*source.Next())) return true;
    Clear();
    return false;
}

bool CMRARoot::BuildLevels(int count) {
    if (!HasImage()) return false;
    CMRANode* level = finest_;
    for (int step = 0; step < count; ++step, level = level->Next()) {
        // A level that has a next one already holds detail and must not be reduced again. On
        // failure the levels built so far remain.
        if (!level->Next() && !level->Reduce()) return false;
    }
    return true;
}

bool CMRARoot::Collapse() { return HasImage() && finest_->CollapseFrom(); }

}  // namespace odentra
