#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "dicom/data_set.h"
#include "dicom/dicom_file.h"
#include "dicom/elements.h"
#include "support/dicom_bytes.h"
#include "support/sandbox.h"

namespace odentra::test {

using namespace std::string_literals;
using enum AttributeType;

/// A file of these bytes, open and with its transfer syntax read if it has one.
inline CDicomTypeFile OpenBytes(std::string_view bytes) {
    CDicomTypeFile file;
    EXPECT_TRUE(file.Open(WriteTestFile("in.dcm", bytes)));
    file.ReadTransferSyntax();
    return file;
}

inline DicomStatus ReadStatus(std::string_view bytes, LoadMode mode = LoadMode::Everything) {
    CDicomTypeFile file = OpenBytes(bytes);
    return CInfosDicomList{}.Read(file, true, 0, 0, mode);
}

inline CInfosDicomList Parse(std::string_view bytes, LoadMode mode = LoadMode::Everything) {
    CDicomTypeFile file = OpenBytes(bytes);
    CInfosDicomList set;
    EXPECT_EQ(set.Read(file, true, 0, 0, mode), DicomStatus::Ok);
    return set;
}

/// The bytes that `write` puts into a new file.
template <class Write>
std::string WrittenBy(Write write) {
    const Path path = TestFolder() / "out.dcm";
    CDicomTypeFile file;
    EXPECT_TRUE(file.Open(path, File::Mode::Create));
    write(file);
    EXPECT_TRUE(file.Close());
    return ReadTestFile(path);
}

inline std::string Written(CInfosDicomList set, bool withPreamble = true) {
    return WrittenBy([&](File& file) { EXPECT_TRUE(set.Write(file, withPreamble)); });
}

inline std::string Written(CElementDICOM& element) {
    const uint64_t announced = element.GetWrittenSize();
    std::string bytes = WrittenBy([&](File& file) { element.Write(file); });
    if (element.IsOk()) {
        EXPECT_EQ(bytes.size(), announced);
    }
    return bytes;
}

/// An element of this class, read from a file in which it has this value.
template <class Element>
Element ReadValue(std::string_view value, Tag tag = {0x0009, 0x1101}) {
    const std::string vr = GetVrLetters(Element{Type3, tag, Encoding{}}.GetVr());
    CDicomTypeFile file =
        OpenBytes(kExplicitBytes.WholeFile(kExplicitBytes.Element(tag, vr, value)));
    return file.ReadElement<Element>(tag);
}

/// Runs a test in each of the three encodings.
class InEveryEncoding : public testing::TestWithParam<DicomBytes> {
protected:
    const DicomBytes& b = GetParam();
};

inline auto EveryEncoding() {
    return testing::Values(kExplicitBytes, kImplicitBytes, kBigEndianBytes);
}

inline std::string EncodingName(const testing::TestParamInfo<DicomBytes>& info) {
    if (info.param.encoding.implicitVr) return "Implicit";
    return info.param.encoding.littleEndian ? "Explicit" : "BigEndian";
}

}  // namespace odentra::test
