/*
 * Holds binary numbers and tags as a vector in host order and converts them from and to the bytes
 * of an element. Parse copies the bytes in and reverses big-endian ones; Encode copies them out as
 * held, so SwapValue must run before a big-endian write. The templates are defined here and
 * instantiated at the end for each VR.
 */
#include "dicom/elements/numbers.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace odentra {
namespace {

template <class T>
void ReverseBytes(T& value) {
    std::ranges::reverse(std::as_writable_bytes(std::span{&value, 1}));
}

// A tag is two 16-bit words, each reversed on its own: (0008,0010) becomes (0800,1000). The
// template would reverse all four bytes and so exchange group and element; this overload is
// preferred for a Tag.
void ReverseBytes(Tag& tag) {
    SwapBytes16(tag.group);
    SwapBytes16(tag.element);
}

}  // namespace

template <class T, Vr kVr>
NumberList<T, kVr>::NumberList(AttributeType type, Tag tag, Encoding encoding)
    : ShortElement{kVr, type, tag, encoding} {}

template <class T, Vr kVr>
NumberList<T, kVr>::NumberList(AttributeType type, Tag tag, size_t count, Encoding encoding)
    : ShortElement{kVr, type, tag, encoding}, values_(count) {}

template <class T, Vr kVr>
NumberList<T, kVr>::NumberList(AttributeType type, Tag tag, File& file, Encoding encoding,
                               uint64_t start)
    : NumberList{type, tag, encoding} {
    // The delegated constructor has already built `values_`, so the virtual calls made while
    // reading reach this class's Parse.
    FindAndRead(file, start);
}

template <class T, Vr kVr>
NumberList<T, kVr>::NumberList(const CElementUN& unknown) : NumberList{} {
    ConvertFrom(unknown);
}

template <class T, Vr kVr>
std::unique_ptr<CElementDICOM> NumberList<T, kVr>::Clone() const {
    // A SingleValue is cloned as the plain list, the class that MakeElement gives for the VR.
    return std::make_unique<NumberList>(*this);
}

template <class T, Vr kVr>
void NumberList<T, kVr>::SetValue(std::span<const T> values) {
    if (values_.size() < values.size()) values_.resize(values.size());
    std::ranges::copy(values, values_.begin());
    // The whole list counts, not just the values passed: two values set in a list of four 16-bit
    // numbers give a length of 8.
    AcceptValue(values_.size() * sizeof(T));
}

template <class T, Vr kVr>
void NumberList<T, kVr>::SetAt(size_t index, T value) {
    if (values_.size() <= index) values_.resize(index + 1);
    values_[index] = value;
    AcceptValue(values_.size() * sizeof(T));
}

template <class T, Vr kVr>
void NumberList<T, kVr>::SwapValue() {
    for (T& value : values_) ReverseBytes(value);
}

template <class T, Vr kVr>
void NumberList<T, kVr>::Parse(std::string_view bytes, Endian endian) {
    // Left-over bytes make one more integer, filled up with zeros, but no floating-point number.
    const size_t rounding = std::is_floating_point_v<T> ? 0 : sizeof(T) - 1;
    // Five bytes make (5 + 1) / 2 = 3 values of 16 bits, but 5 / 4 = 1 float.
    values_.assign((bytes.size() + rounding) / sizeof(T), T{});
    if (!values_.empty()) {
        // The smaller size limits the copy at both ends: all 5 bytes go into the 6 of the
        // integers, but only 4 into the float.
        std::memcpy(static_cast<void*>(values_.data()), bytes.data(),
                    std::min(bytes.size(), values_.size() * sizeof(T)));
    }
    // Only big-endian bytes are reversed, which takes the host to be little endian.
    if (endian == Endian::Big) NumberList::SwapValue();
    SetValueLength(bytes.size());
}

template <class T, Vr kVr>
std::string NumberList<T, kVr>::Encode() const {
    // A list made with a count has zeros but a length of 0 until a value is set, and is written
    // empty.
    if (GetValueLength() == 0 || values_.empty()) return {};
    return {reinterpret_cast<const char*>(values_.data()), values_.size() * sizeof(T)};
}

// The header declares these instances extern, so a new value type needs a line in both places to
// link.
template class NumberList<int16_t, Vr::SS>;
template class NumberList<uint16_t, Vr::US>;
template class NumberList<int32_t, Vr::SL>;
template class NumberList<uint32_t, Vr::UL>;
template class NumberList<float, Vr::FL>;
template class NumberList<double, Vr::FD>;
template class NumberList<Tag, Vr::AT>;

}  // namespace odentra
