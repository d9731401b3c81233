#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <span>
#include <type_traits>
#include <utility>

#include "primitives/containers/vector.h"
#include "primitives/image_view.h"

namespace odentra {

/// Rows of numbers in one contiguous block, row 0 first and without padding. With a negative size,
/// or where the memory is refused, the matrix has no rows and no columns.
template <typename T>
class CTMatrix {
public:
    CTMatrix() = default;

    /// `rows` x `columns` zeros.
    CTMatrix(int rows, int columns) {
        Adopt(rows, columns, CTVector<T>::Create(Area(rows, columns)));
    }

    /// Takes `block` over as the elements. A block too small for them stays with the caller.
    CTMatrix(int rows, int columns, GlobalBlock&& block) {
        Adopt(rows, columns, CTVector<T>::CreateFrom(Area(rows, columns), std::move(block)));
    }

    CTMatrix(const CTMatrix& other) { Adopt(other.rows_, other.columns_, other.elements_); }
    CTMatrix(CTMatrix&& other) noexcept
        : elements_(std::move(other.elements_)),
          rows_(std::exchange(other.rows_, 0)),
          columns_(std::exchange(other.columns_, 0)) {}
    CTMatrix& operator=(CTMatrix other) noexcept {
        Adopt(other.rows_, other.columns_, std::move(other.elements_));
        return *this;
    }
    ~CTMatrix() = default;

    /// Releases the elements and leaves no rows and no columns.
    void Free() { *this = {}; }

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    Rect Bounds() const { return {0, 0, columns_, rows_}; }
    bool IsEmpty() const { return elements_.IsEmpty(); }

    T* Data() { return elements_.Data(); }
    const T* Data() const { return elements_.Data(); }
    std::span<T> Elements() { return elements_.Elements(); }
    std::span<const T> Elements() const { return elements_.Elements(); }
    ImageView<T> View() { return {Data(), columns_, rows_}; }
    ImageView<const T> View() const { return {Data(), columns_, rows_}; }

    /// One row, so that an element is `matrix[row][column]`.
    std::span<T> operator[](int row) { return Elements().subspan(Area(row, columns_), columns_); }
    std::span<const T> operator[](int row) const {
        return Elements().subspan(Area(row, columns_), columns_);
    }

    /// The arithmetic mean of all elements; 0 when there are none.
    double Mean() const {
        using Sum = std::conditional_t<std::is_integral_v<T>, uint64_t, double>;
        if (IsEmpty()) return 0;
        const Sum sum = std::accumulate(Elements().begin(), Elements().end(), Sum{0});
        return static_cast<double>(sum) / elements_.Count();
    }

    /// 1 where `low` <= element <= `high` and 0 elsewhere; null when `high` is below `low`.
    std::unique_ptr<CTMatrix<uint8_t>> BandMask(T low, T high) const {
        if (high < low) return nullptr;
        auto mask = std::make_unique<CTMatrix<uint8_t>>(rows_, columns_);
        if (mask->Rows() != rows_) return nullptr;
        std::transform(Elements().begin(), Elements().end(), mask->Data(),
                       [=](T value) { return low <= value && value <= high; });
        return mask;
    }

private:
    static constexpr uint64_t kNoArea = ~uint64_t{0};

    static uint64_t Area(int rows, int columns) {
        if (rows < 0 || columns < 0) return kNoArea;
        return static_cast<uint64_t>(rows) * static_cast<uint64_t>(columns);
    }

    void Adopt(int rows, int columns, CTVector<T> elements) {
        const bool whole = elements.Count() == Area(rows, columns);
        elements_ = std::move(elements);
        rows_ = whole ? rows : 0;
        columns_ = whole ? columns : 0;
    }

    CTVector<T> elements_;
    int rows_ = 0;
    int columns_ = 0;
};

}  // namespace odentra
