#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "dicom/elements/element.h"

namespace odentra {

/// An element whose values are binary numbers or tags.
template <class T, Vr kVr>
class NumberList : public ShortElement {
public:
    using Value = T;

    NumberList() : ShortElement(kVr) {}
    NumberList(AttributeType type, Tag tag, Encoding encoding);
    /// Holds `count` zeros, but stays empty in a file until a value is set.
    NumberList(AttributeType type, Tag tag, size_t count, Encoding encoding);
    NumberList(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start);
    explicit NumberList(const CElementUN& unknown);

    std::unique_ptr<CElementDICOM> Clone() const override;

    size_t GetValueCount() const { return values_.size(); }
    std::span<const T> GetValues() const { return values_; }

    /// Zero for an index out of range.
    T GetValue(size_t index = 0) const { return index < values_.size() ? values_[index] : T{}; }

    /// Sets the first values. The list grows to hold them; later values stay as they are.
    void SetValue(std::span<const T> values);
    void SetValue(std::initializer_list<T> values) { SetValue(std::span<const T>{values}); }
    void SetValue(T value) { SetAt(0, value); }

    /// Sets one value, growing the list if need be.
    void SetAt(size_t index, T value);

    void SwapValue() override;

private:
    void Parse(std::string_view bytes, Endian endian) override;
    std::string Encode() const override;

    std::vector<T> values_;
};

using CElementSSMultiple = NumberList<int16_t, Vr::SS>;
using CElementUSMultiple = NumberList<uint16_t, Vr::US>;
using CElementSLMultiple = NumberList<int32_t, Vr::SL>;
using CElementULMultiple = NumberList<uint32_t, Vr::UL>;
using CElementFLMultiple = NumberList<float, Vr::FL>;
using CElementFDMultiple = NumberList<double, Vr::FD>;
using CElementATMultiple = NumberList<Tag, Vr::AT>;

using CElementSS = SingleValue<CElementSSMultiple>;
using CElementUS = SingleValue<CElementUSMultiple>;
using CElementSL = SingleValue<CElementSLMultiple>;
using CElementUL = SingleValue<CElementULMultiple>;
using CElementFL = SingleValue<CElementFLMultiple>;
using CElementFD = SingleValue<CElementFDMultiple>;
using CElementAT = SingleValue<CElementATMultiple>;

extern template class NumberList<int16_t, Vr::SS>;
extern template class NumberList<uint16_t, Vr::US>;
extern template class NumberList<int32_t, Vr::SL>;
extern template class NumberList<uint32_t, Vr::UL>;
extern template class NumberList<float, Vr::FL>;
extern template class NumberList<double, Vr::FD>;
extern template class NumberList<Tag, Vr::AT>;

}  // namespace odentra
