/*
 * Makes small numbered images, writes them to data sets and turns elements into text that tests
 * can compare with literals. A picture owns a header and raw pixels that a test may change before
 * Build or Write. A change of width or height must be followed by Shape, which sizes the pixels
 * from the header. Write and ExpectElements use non-fatal expectations, so the calling test runs
 * on after a mismatch.
 */
#include "module_fixture.h"

#include "dicom/elements/value_text.h"
#include "platform/numbers.h"

namespace odentra::test {
namespace {

template <class List>
std::string JoinNumbers(const CElementDICOM* element) {
    // Another element class gives an empty string, so the sum at the end of DescribeValue holds
    // just the numbers of the class that matched.
    const auto* list = dynamic_cast<const List*>(element);
    if (!list) return {};
    return JoinValues(list->GetValues(), [](double value) { return FormatGeneral(value, 12); });
}

std::string DescribeValue(const CElementDICOM* element) {
    if (const auto* list = dynamic_cast<const TextElement*>(element)) {
        std::vector<std::string> texts;
        for (size_t i = 0; i < list->GetValueCount(); ++i) texts.emplace_back(list->GetText(i));
        return JoinValues(texts, std::identity{});
    }
    if (const auto* text = dynamic_cast<const SingleTextElement*>(element))
        return std::string{text->GetValue()};
    if (const auto* names = dynamic_cast<const CElementPNMultiple*>(element))
        return names->GetAt()->GetWrittenName();
    if (const auto* sequence = dynamic_cast<const CElementSQ*>(element))
        return std::to_string(sequence->GetItemCount());
    // Bytes are shown in stored order, so a 12-bit pixel of value 1 reads as 1\0.
    if (const auto* binary = dynamic_cast<const BinaryElement*>(element))
        return JoinValues(binary->GetBytes(), [](int byte) { return std::to_string(byte); });
    return JoinNumbers<CElementUSMultiple>(element) + JoinNumbers<CElementSSMultiple>(element) +
           JoinNumbers<CElementULMultiple>(element) + JoinNumbers<CElementSLMultiple>(element) +
           JoinNumbers<CElementFLMultiple>(element) + JoinNumbers<CElementFDMultiple>(element);
}

}  // namespace

Picture::Picture(ImageType type) : header{CreateHeader(type)} {
    header->Reset();
    header->imageType = type;
    header->state = ImageState::Full;
    header->width = 3;
    header->height = 2;
    header->pixelSize = {0.1, 0.1};
    header->imageInfo.acquisition = {2004, 5, 6, 7, 8, 9};
    if (IsDigitalIntraOral(type)) header->teeth.AddNumber(CAnatToothNumber{"36"});
    if (type == ImageType::Cephalometric) As<CHeaderCeph>().ceph.unitProgramCode = 1;
    // Comes last because the pixel count is taken from the width and height set above: 3 x 2 words
    // make 12 bytes.
    Shape(12);
}

Picture& Picture::Shape(int bits, int samples) {
    header->bitsPerSample = bits;
    header->samplesPerPixel = samples;
    pixels.clear();
    for (int i = 0; i < header->width * header->height * samples; ++i) {
        pixels.push_back(static_cast<uint8_t>(i + 1));
        if (bits > 8) pixels.push_back(0);
    }
    return *this;
}

CDicomIOD Picture::Build(Encoding encoding, Icon icon) {
    return {*header, pixels, icon, kBlock, encoding};
}

CInfosDicomList Picture::Write(Encoding encoding, Icon icon) {
    const CDicomIOD iod = Build(encoding, icon);
    EXPECT_EQ(iod.status, ModuleStatus::Ok);
    CInfosDicomList dataSet{encoding};
    iod.AppendTo(dataSet);
    return dataSet;
}

std::string Describe(const CElementDICOM* element) {
    if (!element) return "-";
    const std::string value = DescribeValue(element);
    // An element without values gives its VR letters alone, with no trailing space.
    return GetVrLetters(element->GetVr()) + (value.empty() ? "" : " ") + value;
}

void ExpectElements(const CInfosDicomList& dataSet, Descriptions expected) {
    for (const auto& [key, description] : expected) {
        // Private keys are resolved in the block that Build writes with. Elements that are not
        // listed are not compared.
        const Tag tag = key.GetTag(kBlock);
        EXPECT_EQ(Describe(dataSet.FindElement(tag)), description)
            << (testing::Message() << std::hex << '(' << tag.group << ',' << tag.element << ')');
    }
}

CElementSequence FirstItem(const CInfosDicomList& dataSet, Tag tag) {
    const auto sequence = dataSet.FindAs<CElementSQ>(tag);
    if (sequence && sequence->GetItem()) return *sequence->GetItem();
    ADD_FAILURE() << "no item";
    return {};
}

// Find with true marks the element and RemoveMarked drops what is marked, so a mark set earlier on
// another element would take that one along.
void Remove(CInfosDicomList& dataSet, Tag tag) {
    dataSet.Find(tag, true);
    dataSet.RemoveMarked();
}

}  // namespace odentra::test
