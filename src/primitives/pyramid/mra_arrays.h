#pragma once

// The arrays of the multi-resolution analysis: a block, a line, and rows a fixed stride apart.
// Allocation never throws: it answers false and leaves the array empty.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "primitives/image_view.h"
#include "primitives/pixel_memory.h"

namespace odentra {

/// An owned, zeroed run of elements, of less than 4 GiB.
template <typename T>
class CArr {
public:
    explicit CArr(int count = 0) { Alloc(count); }

    bool Alloc(int count) {
        Free();
        if (count < 1 || count * uint64_t{sizeof(T)} > std::numeric_limits<uint32_t>::max()) {
            return false;
        }
        block_ = AllocGlobalArray(count, 1, sizeof(T));
        return IsValid();
    }

    /// False, and nothing changes, for an empty array or without memory.
    bool Resize(int count, bool keep) {
        if (!IsValid()) return false;
        if (count == Count()) return true;
        CArr resized{count};
        if (!resized.IsValid()) return false;
        if (keep) std::copy_n(Data(), std::min(count, Count()), resized.Data());
        *this = std::move(resized);
        return true;
    }

    void Free() { block_ = {}; }
    bool IsValid() const { return static_cast<bool>(block_); }
    int Count() const { return static_cast<int>(block_.size() / sizeof(T)); }
    T* Data() { return block_.As<T>().data(); }

private:
    GlobalBlock block_;
};

template <typename T>
using CNumArr = CArr<T>;

template <typename T>
using CMemBlock = CArr<T>;

/// A 2-D array that owns its rows or is laid over someone else's. With a const `T` it can only be
/// laid over. It converts to the view that kernels take.
template <typename T>
class C2DArr {
public:
    using Element = std::remove_const_t<T>;

    C2DArr() = default;
    /// Borrows the view's rows.
    explicit C2DArr(ImageView<T> rows) : view_{rows} {}
    C2DArr(int columns, int rows, int alignment = 1) { Alloc(columns, rows, alignment); }
    C2DArr(T* data, int columns, int rows, int alignment = 1) {
        Alloc(columns, rows, alignment, data);
    }
    C2DArr(const C2DArr&) = delete;
    C2DArr& operator=(const C2DArr&) = delete;
    virtual ~C2DArr() = default;

    /// Lays the rows over `data`, or over new zeroed memory. Their distance is their length rounded
    /// up to a multiple of `alignment` bytes, and must be a whole number of elements.
    bool Alloc(int columns, int rows, int alignment = 1, T* data = nullptr) {
        Free();
        if (columns < 1 || rows < 1 || alignment < 1) return false;
        constexpr int64_t kElementSize = sizeof(T);
        const int64_t stride = (columns * kElementSize + alignment - 1) / alignment * alignment;
        if (stride % kElementSize != 0) return false;
        if (!data) {
            block_ = AllocGlobalArray(stride, rows, 1);
            data = block_.As<Element>().data();
        }
        if (data) view_ = {data, columns, rows, stride};
        return IsValid();
    }

    virtual void Free() {
        block_ = {};
        view_ = {};
    }

    /// Fills this array from the top left of one that is at least as large, else does nothing.
    template <typename Other>
    void CopyFrom(const ImageView<Other>& other) {
        if (other.width < Columns() || other.height < Rows()) return;
        for (int y = 0; y < Rows(); ++y) std::copy_n(other.Row(y), Columns(), Row(y));
    }
    void CopyFrom(const C2DArr& other) { CopyFrom(other.View()); }
    void ConvertFrom16(ImageView<const uint16_t> source) { CopyFrom(source); }

    /// Columns x0..x1-1 of rows y0..y1-1: borrowed, or with `deep` a packed copy. Null for a
    /// rectangle that is empty or not inside the array.
    std::unique_ptr<C2DArr> SubArray(int x0, int y0, int x1, int y1, bool deep) const {
        if (x0 < 0 || y0 < 0 || x1 <= x0 || y1 <= y0 || x1 > Columns() || y1 > Rows()) {
            return nullptr;
        }
        const ImageView<T> part = view_.Cropped({x0, y0, x1, y1});
        if (!deep) return std::make_unique<C2DArr>(part);
        auto copy = std::make_unique<C2DArr>(x1 - x0, y1 - y0);
        if (!copy->IsValid()) return nullptr;
        copy->CopyFrom(part);
        return copy;
    }

    bool IsValid() const { return view_.topRow != nullptr; }
    int Columns() const { return view_.width; }
    int Rows() const { return view_.height; }
    T* Row(int y) const { return view_.Row(y); }
    ImageView<T> View() const { return view_; }

    template <typename Viewed>
    requires std::is_same_v<Viewed, T> || std::is_same_v<Viewed, const T>
    operator ImageView<Viewed>() const { return view_; }

private:
    GlobalBlock block_;
    ImageView<T> view_;
};

/// An array of pixels that knows their bit depth.
template <typename T>
class CImage : public C2DArr<T> {
public:
    /// Without `data` the pixels are allocated.
    CImage(T* data, int columns, int rows, int bits, int alignment = 1)
        : C2DArr<T>{data, columns, rows, alignment}, bits_{bits} {}

    using C2DArr<T>::Alloc;
    bool Alloc(int columns, int rows, int alignment, T* data, int bits) {
        const bool allocated = Alloc(columns, rows, alignment, data);
        bits_ = bits;
        return allocated;
    }

    void Free() override {
        C2DArr<T>::Free();
        bits_ = 0;
    }

    using C2DArr<T>::CopyFrom;
    /// Takes the bit depth with the pixels.
    void CopyFrom(const CImage& other) {
        CopyFrom(other.View());
        bits_ = other.bits_;
    }

    int Bits() const { return bits_; }

private:
    int bits_;
};

}  // namespace odentra
