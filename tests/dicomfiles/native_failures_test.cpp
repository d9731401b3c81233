// Damaged files and impossible writes give their status and do no harm.

#include <gtest/gtest.h>

#include "support/native_images.h"
#include "support/sandbox.h"

namespace odentra::test {
namespace {

using enum NativeStatus;

constexpr ImageType kType = ImageType::Panoramic;

TEST(NativeFailures, DamagedElementsGiveTheirStatus) {
    const struct {
        const char* name;
        void (*damage)(DicomEditor&);
        NativeStatus expected;
    } cases[] = {
        {"other class", [](DicomEditor& e) { e.Text(tags::kMediaStorageSopClassUid, "1.2"); },
         WrongSopClass},
        {"other syntax", [](DicomEditor& e) { e.Text(tags::kTransferSyntaxUid, "1.2"); },
         Unsupported},
        {"no syntax", [](DicomEditor& e) { e.Remove(tags::kTransferSyntaxUid); }, BadContent},
        {"no rows", [](DicomEditor& e) { e.Remove(tags::kRows); }, BadContent},
        {"rows of wrong VR", [](DicomEditor& e) { e.Set<CElementSLMultiple>(tags::kRows, 5); },
         BadContent},
        {"too many rows", [](DicomEditor& e) { e.Number(tags::kRows, 6); }, ReadError},
        {"high bit", [](DicomEditor& e) { e.Number(tags::kHighBit, 15); }, Unsupported},
        {"no pixels", [](DicomEditor& e) { e.Remove(tags::kPixelData); }, NoPixelData},
        {"empty pixels", [](DicomEditor& e) { e.Set<CElementOB>(tags::kPixelData, Bytes{}); },
         NoPixelData},
        {"grey RGB", [](DicomEditor& e) { e.Text(tags::kPhotometricInterpretation, "RGB"); },
         BadFormat},
        {"CMYK", [](DicomEditor& e) { e.Text(tags::kPhotometricInterpretation, "CMYK"); },
         Unsupported},
        {"YBR", [](DicomEditor& e) { e.Text(tags::kPhotometricInterpretation, "YBR_FULL"); },
         BadContent},
        {"rescaled", [](DicomEditor& e) { e.Text(tags::kRescaleSlope, "2"); }, BadContent},
        {"huge numbers",
         [](DicomEditor& e) {
             e.Text(tags::kKvp, "1e300").Text(tags::kImageAndFluoroscopyAreaDoseProduct, "-1e300");
             e.Number(PrivateTag(kFirstPrivateBlock, 0x23), 60000);
             e.Set<CElementULMultiple>(PrivateTag(kFirstPrivateBlock, 0x09), 0xFFFFFFF0U);
             e.Set<CElementOB>(PrivateTag(kFirstPrivateBlock, 0x07), Bytes{1, 2});
         },
         Ok},
    };
    for (const auto& c : cases) {
        NativeImage image = MakeNativeImage(kType);
        ASSERT_EQ(image.Write(), Ok);
        {
            DicomEditor editor{image.GetPath()};
            c.damage(editor);
        }
        EXPECT_EQ(ReadNativeImage(image.GetPath(), kType).status, c.expected) << c.name;
    }
}

TEST(NativeFailures, NoCutFileReadsAsAnImage) {
    for (const auto mode : {CompressionMode::None, CompressionMode::JpegLossless}) {
        NativeImage image = MakeNativeImage(kType);
        image.header->imageInfo.SetCompression(mode, {});
        ASSERT_EQ(image.Write(), Ok);
        for (auto size = file_size(image.GetPath()); size > 7;) {
            resize_file(image.GetPath(), size -= 7);
            ASSERT_NE(ReadNativeImage(image.GetPath(), kType).status, Ok) << size;
        }
    }
    EXPECT_EQ(ReadNativeImage(TestFolder() / "absent", kType).status, CannotOpen);
    EXPECT_EQ(ReadNativeImage(WriteTestFile("text", std::string(200, 'x')), kType).status,
              BadFormat);
}

TEST(NativeFailures, StreamOfAnotherSizeIsNoImage) {
    for (const auto mode : {CompressionMode::JpegLossless, CompressionMode::Jpeg2000Lossless}) {
        NativeImage image = MakeNativeImage(kType);
        image.header->imageInfo.SetCompression(mode, {});
        ASSERT_EQ(image.Write(), Ok);
        DicomEditor{image.GetPath()}.Number(tags::kRows, 7).Number(tags::kColumns, 5);
        EXPECT_EQ(ReadNativeImage(image.GetPath(), kType).status, BadContent);
    }
}

TEST(NativeFailures, CallersHeaderAndBufferMustFitTheFile) {
    NativeImage image = MakeNativeImage(kType);
    ASSERT_EQ(image.Write(), Ok);
    const Path path = image.GetPath();
    Bytes buffer(image.pixels.size());
    EXPECT_EQ(nReadImage(path, *image.header, {}), Ok);
    EXPECT_EQ(nReadImage(path, *image.header, std::span{buffer}.subspan(2)), ReadError);
    std::swap(image.header->width, image.header->height);
    EXPECT_EQ(nReadImage(path, *image.header, buffer), ReadError);

    NativeImage picture = MakeNativeImage(ImageType::VisibleLight);
    picture.header->imageType = kType;
    EXPECT_EQ(nReadImage(path, *picture.header, buffer), ReadError);
    EXPECT_EQ(picture.Write(), BadHeader);
    EXPECT_EQ(buffer, Bytes(buffer.size()));
}

TEST(NativeFailures, FailedWriteLeavesTheFileAsItWas) {
    const struct {
        void (*spoil)(NativeImage&);
        NativeStatus expected;
    } cases[] = {
        {[](NativeImage& i) { i.header->state = ImageState::Preview; }, NotWritable},
        {[](NativeImage& i) { i.header->patient.secondPath = TestFolder() / "absent"; },
         CannotOpenTemplate},
        {[](NativeImage& i) {
             i.header->patient.secondPath = WriteTestFile("text", std::string(200, 'x'));
         },
         NotWritable},
        {[](NativeImage& i) { i.header->patient.secondPath = WriteEmptyDicomFile("1.2"); },
         BadTemplate},
        {[](NativeImage& i) { i.header->fullPath = TestFolder() / "absent" / "image"; },
         CannotOpen},
        {[](NativeImage& i) { i.header->imageGroup.sopInstanceUID.clear(); }, BadHeader},
        {[](NativeImage& i) { i.header->imageInfo.acquisition.Clear(); }, BadHeader},
        {[](NativeImage& i) { i.header->imageInfo.compression.mode = CompressionMode{9}; },
         BadHeader},
        {[](NativeImage& i) { i.pixels.pop_back(); }, BadHeader},
    };
    for (const auto& c : cases) {
        NativeImage image = MakeNativeImage(kType);
        ASSERT_EQ(image.Write(), Ok);
        const Path path = image.GetPath();
        const std::string before = ReadTestFile(path);
        image.header->patient.secondPath = path;
        c.spoil(image);
        EXPECT_EQ(image.Write(), c.expected) << &c - cases;
        EXPECT_EQ(ReadTestFile(path), before);
    }
}

TEST(NativeFailures, DeepLossyImageIsMadeLosslessBeforeAnyRefusal) {
    using enum CompressionMode;
    const struct {
        int bits;
        bool preview;
        NativeStatus expected;
        CompressionMode after;
    } cases[] = {
        {16, true, NotWritable, JpegLossless},
        {14, false, CannotOpenTemplate, JpegLossless},
        {12, true, NotWritable, JpegLossy},
    };
    for (const auto& c : cases) {
        NativeImage image = MakeNativeImage(kType, c.bits);
        image.header->imageInfo.SetCompression(JpegLossy, "10");
        if (c.preview) image.header->state = ImageState::Preview;
        image.header->patient.secondPath = c.preview ? Path{} : TestFolder() / "absent";
        EXPECT_EQ(image.Write(), c.expected) << c.bits;
        EXPECT_EQ(image.header->imageInfo.GetCompression().mode, c.after) << c.bits;
    }
}

}  // namespace
}  // namespace odentra::test
