#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

namespace odentra {

/// The product of the factors, or none when one is negative or the product is too large.
std::optional<size_t> CheckedProduct(std::initializer_list<int64_t> factors);

/// Zeroed memory for pixels, aligned for any sample type. Raw images, matrices and display bitmaps
/// all take theirs from here, so that a block can pass from one to another without a copy.
class GlobalBlock {
public:
    GlobalBlock() = default;

    /// Null when the memory is not to be had. A block of 0 bytes is not null.
    static GlobalBlock Allocate(size_t bytes);

    /// Takes back a pointer that `Release` gave out; null gives a null block.
    static GlobalBlock Adopt(void* data);

    /// Gives up the memory, for a handle that crosses an entry point.
    [[nodiscard]] void* Release() { return data_.release(); }

    void Reset() { data_.reset(); }

    /// A copy of the bytes; null for a null block or without memory.
    GlobalBlock Clone() const;

    explicit operator bool() const { return data_ != nullptr; }

    /// The size in bytes; 0 for a null block.
    size_t size() const;
    uint8_t* data() { return data_.get(); }
    const uint8_t* data() const { return data_.get(); }

    template <typename T = uint8_t>
    std::span<T> As() {
        return {reinterpret_cast<T*>(data()), size() / sizeof(T)};
    }

    template <typename T = uint8_t>
    std::span<const T> As() const {
        return {reinterpret_cast<const T*>(data()), size() / sizeof(T)};
    }

private:
    struct Free {
        void operator()(uint8_t* data) const;
    };

    std::unique_ptr<uint8_t, Free> data_;
};

}  // namespace odentra
