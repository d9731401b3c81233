#pragma once

// The one way in which bytes from a file are read, and its counterpart for writing.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace odentra {

static_assert(std::endian::native == std::endian::little, "pixels are kept in file byte order");

enum class Endian { Little, Big };

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Numbers that any bit pattern is a value of.
template <typename T>
concept StoredNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Reads exactly what is asked for, or fails and stays failed. A failed read gives zero or
/// nothing, so a parser may read a whole record and ask `Ok` once.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes, Endian endian = Endian::Little)
        : bytes_{bytes}, endian_{endian} {}

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }
    void SetEndian(Endian endian) { endian_ = endian; }

    size_t Position() const { return position_; }
    size_t Remaining() const { return ok_ ? bytes_.size() - position_ : 0; }

    /// Whether `count` items are left. Ask before allocating room for them.
    bool Holds(uint64_t count, size_t itemSize = 1) const {
        return ok_ && count <= Remaining() / itemSize;
    }

    bool Seek(uint64_t position) {
        ok_ = ok_ && position <= bytes_.size();
        if (ok_) position_ = position;
        return ok_;
    }

    bool Skip(uint64_t count) {
        Take(count);
        return ok_;
    }

    /// The next `count` bytes, not copied.
    ByteSpan Take(uint64_t count) {
        ok_ = Holds(count);
        if (!ok_) return {};
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    template <StoredNumber T>
    T Read() {
        std::array<uint8_t, sizeof(T)> raw{};
        const ByteSpan stored = Take(sizeof(T));
        if (ok_) std::memcpy(raw.data(), stored.data(), sizeof(T));
        if (endian_ == Endian::Big) std::reverse(raw.begin(), raw.end());
        return std::bit_cast<T>(raw);
    }

    /// The number at `position`; reading goes on behind it.
    template <StoredNumber T>
    T ReadAt(uint64_t position) {
        Seek(position);
        return Read<T>();
    }

    /// A field of `width` bytes whose text ends at the first NUL, if it has one.
    std::string ReadText(size_t width) {
        const std::string_view field = AsText(Take(width));
        return std::string{field.substr(0, field.find('\0'))};
    }

private:
    ByteSpan bytes_;
    Endian endian_;
    size_t position_ = 0;
    bool ok_ = true;
};

/// Composes bytes in memory.
class ByteWriter {
public:
    explicit ByteWriter(Endian endian = Endian::Little) : endian_{endian} {}

    template <StoredNumber T>
    ByteWriter& Write(T value) {
        auto raw = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
        if (endian_ == Endian::Big) std::reverse(raw.begin(), raw.end());
        return Append(raw);
    }

    ByteWriter& Append(ByteSpan bytes);
    ByteWriter& Append(std::string_view text) { return Append(AsBytes(text)); }

    /// Exactly `width` bytes: the text, cut or filled up with NULs.
    ByteWriter& WriteText(std::string_view text, size_t width);

    size_t Size() const { return bytes_.size(); }
    const Bytes& Written() const { return bytes_; }
    Bytes Release() { return std::move(bytes_); }

private:
    Bytes bytes_;
    Endian endian_;
};

}  // namespace odentra
