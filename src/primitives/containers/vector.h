#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/global_block.h"

namespace odentra {

/// An element of a vector and the first index that holds it.
template <typename T>
struct Extremum {
    T value{};
    uint32_t index = 0;
};

/// A counted run of numbers in one block of pixel memory, which it owns. To borrow the elements,
/// take `Elements()`. Where the memory is refused, the vector is empty.
template <typename T>
class CTVector {
    static_assert(std::is_arithmetic_v<T>);

public:
    CTVector() = default;
    CTVector(const CTVector& other) : CTVector(CreateFrom(other.Elements())) {}
    CTVector(CTVector&& other) noexcept
        : block_(std::move(other.block_)), count_(std::exchange(other.count_, 0)) {}
    CTVector& operator=(CTVector other) noexcept {
        std::swap(block_, other.block_);
        std::swap(count_, other.count_);
        return *this;
    }
    ~CTVector() = default;

    /// `count` zeros; empty for a count that does not fit 32 bits.
    static CTVector Create(uint64_t count) {
        if (count == 0 || count > kMaxCount) return {};
        return CreateFrom(count, GlobalBlock::Allocate(count * sizeof(T)));
    }

    /// A copy of `elements`.
    static CTVector CreateFrom(std::span<const T> elements) {
        CTVector copy = Create(elements.size());
        std::copy_n(elements.data(), copy.count_, copy.Data());
        return copy;
    }

    /// Takes `block` over as `count` elements. A block too small for them stays with the caller.
    static CTVector CreateFrom(uint64_t count, GlobalBlock&& block) {
        CTVector vector;
        if (count > kMaxCount || block.size() / sizeof(T) < count) return vector;
        vector.block_ = std::move(block);
        vector.count_ = static_cast<uint32_t>(count);
        return vector;
    }

    static CTVector CreateCopy(const CTVector& other) { return other; }

    /// Releases the elements and leaves the vector empty.
    void Free() { *this = {}; }

    uint32_t Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    T* Data() { return reinterpret_cast<T*>(block_.data()); }
    const T* Data() const { return reinterpret_cast<const T*>(block_.data()); }
    std::span<T> Elements() { return {Data(), count_}; }
    std::span<const T> Elements() const { return {Data(), count_}; }

    /// The element at an index known to be in range.
    T& operator[](size_t index) { return Data()[index]; }
    const T& operator[](size_t index) const { return Data()[index]; }

    /// The element at any index of a vector that is not empty. An index past the end is ANDed with
    /// the last one, which in a table of grey levels masks the unused high bits of a pixel.
    T& At(uint32_t index) { return Data()[Fold(index)]; }
    const T& At(uint32_t index) const { return Data()[Fold(index)]; }

    /// The largest element from `from` up to, not including, `to`. Element `from` always counts.
    Extremum<T> FindMax(uint32_t from, uint32_t to) const {
        return FindFirstBest(from, to, [](T a, T b) { return a > b; });
    }

    /// The smallest element, over the same half-open range as `FindMax`.
    Extremum<T> FindMin(uint32_t from, uint32_t to) const {
        return FindFirstBest(from, to, [](T a, T b) { return a < b; });
    }

    /// How many elements from `from` to `to` inclusive are not zero; `to` is cut to the last index.
    uint32_t CountNonZero(uint32_t from, uint32_t to) const {
        uint32_t found = 0;
        for (uint32_t i = from; i <= to && i < count_; ++i) found += Data()[i] != 0;
        return found;
    }

private:
    static constexpr uint64_t kMaxCount = std::numeric_limits<uint32_t>::max();

    uint32_t Fold(uint32_t index) const { return index < count_ ? index : index & (count_ - 1); }

    template <typename Better>
    Extremum<T> FindFirstBest(uint32_t from, uint32_t to, Better better) const {
        if (IsEmpty()) return {T{}, from};
        Extremum<T> best{At(from), from};
        for (uint32_t i = from; i < to; ++i) {
            if (better(At(i), best.value)) best = {At(i), i};
        }
        return best;
    }

    GlobalBlock block_;
    uint32_t count_ = 0;
};

}  // namespace odentra
