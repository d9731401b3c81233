#pragma once

// A Laplacian pyramid: a chain of float levels, each half the size of the one before. Every
// level but the last holds the detail that the next one lacks; the last holds what remains.

#include <memory>
#include <span>

#include "primitives/kernels/grey_views.h"
#include "primitives/pyramid/mra_arrays.h"

namespace odentra {

/// One level. It owns its array and all coarser levels. A failed load leaves it cleared.
class CMRANode {
public:
    CMRANode() = default;
    /// A level below `parent`; with `allocate` it gets an array of the parent's next size.
    CMRANode(CMRANode& parent, bool allocate);
    CMRANode(const CMRANode&) = delete;
    CMRANode& operator=(const CMRANode&) = delete;
    virtual ~CMRANode() = default;

    bool LoadFromArray(ImageView<const float> array);
    bool LoadFromImage(ConstGrey16 image);
    /// Loads lut[pixel]; a pixel beyond the table takes its last entry.
    bool LoadThroughLut(ConstGrey16 image, std::span<const float> lut);

    /// Replaces the array by a new packed one.
    bool AllocArray(int columns, int rows) { return array_.Alloc(columns, rows); }
    /// Drops the array and every coarser level.
    void Clear();

    /// Splits this level into its detail and a new next level.
    virtual bool Reduce() = 0;
    /// Merges the next level, which must be the last, back into this one.
    virtual bool Expand() = 0;
    /// Becomes a copy of `source` and its coarser levels, where the kind of level allows it.
    virtual bool Copy(const CMRANode& /*source*/) { return false; }
    /// Merges all coarser levels into this one, the coarsest first.
    bool CollapseFrom();

    int Width() const { return array_.Columns(); }
    int Height() const { return array_.Rows(); }
    int NextWidth() const;
    int NextHeight() const;
    /// 0 for the finest level.
    int Depth() const { return parent_ ? parent_->Depth() + 1 : 0; }
    int FilterIndex() const { return filterIndex_; }

    const C2DArr<float>& Array() const { return array_; }
    CMRANode* Parent() const { return parent_; }
    CMRANode* Next() const { return next_.get(); }

protected:
    void SetNext(std::unique_ptr<CMRANode> next) { next_ = std::move(next); }
    void SetFilterIndex(int index) { filterIndex_ = index; }

private:
    template <typename T, typename Convert>
    bool Load(ImageView<const T> source, Convert convert);

    CMRANode* parent_ = nullptr;
    std::unique_ptr<CMRANode> next_;
    C2DArr<float> array_;
    int filterIndex_ = 0;
};

/// A Laplacian level.
class CPyramid : public CMRANode {
public:
    using CMRANode::CMRANode;

    bool Reduce() override;
    bool Expand() override;
    bool Copy(const CMRANode& source) override;

    /// Replaces the coarser levels by one zeroed level.
    bool CreateNextLevel();
    /// Creates the next level as the low-pass of this one, which stays as it is.
    bool ReduceToNext();
};

/// A handle on the finest level of a pyramid, which it does not own.
class CMRARoot {
public:
    explicit CMRARoot(CMRANode* finest = nullptr) : finest_{finest} {}

    /// Gives the pyramid `count` levels below the finest; levels that it has are kept.
    bool BuildLevels(int count);
    /// Merges all levels into the finest, which then holds the whole image.
    bool Collapse();
    void Clear() { finest_ = nullptr; }

private:
    bool HasImage() const { return finest_ && finest_->Array().IsValid(); }

    CMRANode* finest_;
};

}  // namespace odentra
