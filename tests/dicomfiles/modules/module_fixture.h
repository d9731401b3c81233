#pragma once

// Headers that can be written, the data sets made of them, and elements as text.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "dicom/data_set.h"
#include "dicom/elements.h"
#include "dicomfiles/modules/dicom_iod.h"
#include "header/headers.h"

namespace odentra::test {

constexpr uint16_t kBlock = 0x12;

/// A raw 12-bit image of 3 x 2 pixels that has all that its type needs.
struct Picture {
    explicit Picture(ImageType type);

    template <class Header>
    Header& As() {
        return dynamic_cast<Header&>(*header);
    }

    /// Also fills the pixels: byte i is i + 1, and the high bytes of words are 0.
    Picture& Shape(int bits, int samples = 1);

    CDicomIOD Build(Encoding encoding = {}, Icon icon = {});

    /// The test fails when the image object cannot be built.
    CInfosDicomList Write(Encoding encoding = {}, Icon icon = {});

    std::unique_ptr<CHeader> header;
    Bytes pixels;
};

/// The VR and the values, as `DS 0.1\0.2`; of a sequence the item count; "-" for no element.
std::string Describe(const CElementDICOM* element);

using Descriptions = std::initializer_list<std::pair<AttributeKey, std::string_view>>;
void ExpectElements(const CInfosDicomList& dataSet, Descriptions expected);

/// The first item of a sequence, which must have one.
CElementSequence FirstItem(const CInfosDicomList& dataSet, Tag tag);

template <class Element, class Value>
void Put(CInfosDicomList& dataSet, Tag tag, const Value& value) {
    Element element{AttributeType::Type3, tag, Encoding{}};
    element.SetValue(value);
    dataSet.InsertSorted(element);
}

inline void PutUS(CInfosDicomList& dataSet, Tag tag, int value) {
    Put<CElementUSMultiple>(dataSet, tag, static_cast<uint16_t>(value));
}

void Remove(CInfosDicomList& dataSet, Tag tag);

}  // namespace odentra::test
