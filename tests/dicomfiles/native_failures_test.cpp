// Damaged files and impossible writes give their status and do no harm.

#include <gtest/gtest.h>

#include "support/native_images.h"
#include "support/sandbox.h"

namespace odentra::test {
namespace {

using enum NativeStatus;

// Used where the image type does not matter to what is tested, so that files and headers agree
// throughout.
constexpr ImageType kType = ImageType::Panoramic;

// Each case damages a freshly written file in one place and expects a status that tells the kinds
// of damage apart. Photometric texts show how fine this is: RGB on a grey image is BadFormat, CMYK
// is Unsupported and YBR_FULL is BadContent.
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
             // Numbers far outside a 32-bit integer or float must not stop the reading.
             e.Text(tags::kKvp, "1e300").Text(tags::kImageAndFluoroscopyAreaDoseProduct, "-1e300");
             e.Number(PrivateTag(kFirstPrivateBlock, 0x23), 60000);
             // As a signed number of 32 bits this is -16, and the 60000 above is -5536 in 16 bits.
             // The file must still be read with Ok.
             e.Set<CElementULMultiple>(PrivateTag(kFirstPrivateBlock, 0x09), 0xFFFFFFF0U);
             e.Set<CElementOB>(PrivateTag(kFirstPrivateBlock, 0x07), Bytes{1, 2});
         },
         Ok},
    };
    for (const auto& c : cases) {
        NativeImage image = MakeNativeImage(kType);
        ASSERT_EQ(image.Write(), Ok);
        {
            // The block ends the editor's life before the file is read. Other tests get the same
            // order from a temporary, which is gone at the end of its statement.
            DicomEditor editor{image.GetPath()};
            c.damage(editor);
        }
        EXPECT_EQ(ReadNativeImage(image.GetPath(), kType).status, c.expected) << c.name;
    }
}

// A table of level v to 16 v, as a Modality LUT of 12 bits.
CElementSequence SixteenTimesTable() {
    CElementUSMultiple descriptor{AttributeType::Type1, tags::kLutDescriptor, Encoding{}};
    // Number of entries, first level mapped and bits per entry. The count has to equal the size of
    // the data below.
    descriptor.SetValue({4096, 0, 16});
    std::vector<uint16_t> entries(4096);
    // The largest entry is 16 * 4095 = 65520, which still fits into 16 bits, so the cast loses
    // nothing.
    for (size_t v = 0; v < entries.size(); ++v) entries[v] = static_cast<uint16_t>(16 * v);
    CElementOW data{AttributeType::Type1, tags::kLutData, Encoding{}};
    data.SetValue(entries);
    CElementSequence item;
    item.InsertSorted(descriptor);
    item.InsertSorted(data);
    return item;
}

// A window or VOI LUT of a file with a Modality LUT is given for the table's output, which no
// radiograph can take back to its stored values: the file is refused as a rescale is, whatever the
// table's items and whoever wrote it. Its geometry is read as that of a rescaled file is. A table
// within an item of another sequence is not the image's.
TEST(NativeFailures, RadiographWithAModalityLutIsRefused) {
    using enum ImageType;
    const struct {
        ImageType type;
        bool processed;  // .dxfp and .iofp
    } forms[] = {{ExtraOral, false}, {ExtraOral, true}, {Panoramic, false}, {Cephalometric, false},
                 {IntraOral, false}, {IntraOral, true}, {Sensor, false}};

    // The same table one level deeper, inside an item of the acquisition context. It checks that
    // the reader looks for the sequence at the top level only.
    CElementSQ nested{AttributeType::Type3, tags::kModalityLutSequence, Encoding{}};
    nested.SetValue(std::vector{SixteenTimesTable()});
    CElementSequence holder;
    holder.InsertSorted(nested);
    const struct {
        const char* name;
        Tag tag;
        // An empty list still writes the sequence, without items, and its presence alone has to
        // cause the refusal.
        std::vector<CElementSequence> items;
        NativeStatus expected;
    } tables[] = {
        {"table", tags::kModalityLutSequence, {SixteenTimesTable()}, BadContent},
        {"no items", tags::kModalityLutSequence, {}, BadContent},
        {"table in an item", tags::kAcquisitionContextSequence, {holder}, Ok},
    };

    for (const auto& form : forms) {
        // Runs every form twice, as written here and made to look like another writer's file.
        for (const bool theirs : {false, true}) {
            NativeImage image = MakeNativeImage(form.type);
            // Both changes come before the write, so the file is stored as a processed one.
            // Appending with += adds to the file name itself, where / would start a new path
            // component.
            if (form.processed) {
                image.header->filter.filtered = true;
                image.header->fullPath += "fp";
            }
            ASSERT_EQ(image.Write(), Ok);
            const Path path = image.GetPath();
            if (theirs) {
                // Removes the private creator and replaces the implementation's name and UID, so
                // nothing of these marks the file as our own any more.
                DicomEditor{path}
                    .Remove(Tag{kPrivateGroup, kFirstPrivateBlock})
                    .Text(tags::kImplementationVersionName, "OTHER_1")
                    .Text(tags::kImplementationClassUid, "1.2.3.1.0.5.0");
            }
            // The file must be readable before a table is added; otherwise a refusal below would
            // prove nothing. It also supplies the fitting header and the pixels to compare with.
            const NativeImage plain = ReadNativeImage(path, form.type);
            ASSERT_EQ(plain.status, Ok) << path << ' ' << theirs;
            for (const auto& table : tables) {
                SCOPED_TRACE(testing::Message()
                             << path.filename() << (theirs ? " theirs " : " ours ") << table.name);
                const Path tabled = TestFolder() / "tabled";
                // Every table goes into a new copy that replaces the last one, so no table is left
                // over from the case before.
                copy_file(path, tabled, std::filesystem::copy_options::overwrite_existing);
                DicomEditor{tabled}.Set<CElementSQ>(table.tag, table.items);
                const auto information = CreateHeader(form.type);
                information->state = ImageState::Full;
                // Reading the information succeeds even when the image is refused, because
                // geometry does not depend on the grey levels.
                EXPECT_EQ(nReadQZImageInformation(tabled, *information), Ok);
                Bytes pixels(plain.pixels.size());
                // Header and buffer both fit the file, which leaves the table as the only reason
                // for a refusal.
                EXPECT_EQ(nReadImage(tabled, *plain.header, pixels), table.expected);
                if (table.expected == Ok) {
                    EXPECT_EQ(pixels, plain.pixels);
                }
            }
        }
    }
}

// Shortens the file in place, seven bytes at a time, and reads it after each cut. The compressed
// mode is included because its stream could end early without the pixel count telling.
TEST(NativeFailures, NoCutFileReadsAsAnImage) {
    for (const auto mode : {CompressionMode::None, CompressionMode::JpegLossless}) {
        NativeImage image = MakeNativeImage(kType);
        image.header->imageInfo.SetCompression(mode, {});
        ASSERT_EQ(image.Write(), Ok);
        // The size is unsigned, and stopping at 7 keeps the subtraction from wrapping round: from
        // 20 the sizes are 13 and 6, then the loop ends.
        for (auto size = file_size(image.GetPath()); size > 7;) {
            resize_file(image.GetPath(), size -= 7);
            ASSERT_NE(ReadNativeImage(image.GetPath(), kType).status, Ok) << size;
        }
    }
    EXPECT_EQ(ReadNativeImage(TestFolder() / "absent", kType).status, CannotOpen);
    // 200 characters reach past the 128-byte preamble and the four bytes of the DICM mark, so it
    // is the content that fails and not the length.
    EXPECT_EQ(ReadNativeImage(WriteTestFile("text", std::string(200, 'x')), kType).status,
              BadFormat);
}

// Compressed streams carry their own width and height. If rows and columns of the data set say
// otherwise, the image is refused as BadContent, whereas too many rows for plain pixels give a
// ReadError.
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
    // An empty buffer is allowed and reads no pixels, but one that is two bytes short is an error.
    EXPECT_EQ(nReadImage(path, *image.header, {}), Ok);
    EXPECT_EQ(nReadImage(path, *image.header, std::span{buffer}.subspan(2)), ReadError);
    // Swapping keeps the number of pixels, so the buffer still fits and only a comparison of each
    // dimension can notice.
    std::swap(image.header->width, image.header->height);
    EXPECT_EQ(nReadImage(path, *image.header, buffer), ReadError);

    // This header claims the file's type but is of another class. The type alone must not be
    // believed, neither for reading nor for writing.
    NativeImage picture = MakeNativeImage(ImageType::VisibleLight);
    picture.header->imageType = kType;
    EXPECT_EQ(nReadImage(path, *picture.header, buffer), ReadError);
    EXPECT_EQ(picture.Write(), BadHeader);
    // The buffer started as zeros and must still be so: a refused read leaves no partial image
    // behind.
    EXPECT_EQ(buffer, Bytes(buffer.size()));
}

// A write that fails for its state, template, target, header or pixels must not touch an existing
// file.
TEST(NativeFailures, FailedWriteLeavesTheFileAsItWas) {
    const struct {
        void (*spoil)(NativeImage&);
        NativeStatus expected;
    } cases[] = {
        {[](NativeImage& i) { i.header->state = ImageState::Preview; }, NotWritable},
        {[](NativeImage& i) { i.header->patient.secondPath = TestFolder() / "absent"; },
         CannotOpenTemplate},
        {[](NativeImage& i) {
             // This template can be opened but is no DICOM file, which differs from a missing one
             // and from a DICOM file of the wrong content.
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
        // Taken before the header is spoilt, as one case changes the path and the check must stay
        // with the first file.
        const Path path = image.GetPath();
        const std::string before = ReadTestFile(path);
        // The file serves as its own template, unless the case puts another in its place. That
        // makes it both source and target of the failed write.
        image.header->patient.secondPath = path;
        c.spoil(image);
        // The cases have no names, so the message gives the index.
        EXPECT_EQ(image.Write(), c.expected) << &c - cases;
        EXPECT_EQ(ReadTestFile(path), before);
    }
}

// Lossy JPEG holds 12 bits at most. Images of 14 or 16 bits are switched to lossless, and the
// switch stays in the header even though the write is then refused.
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
        // A preview is refused for its state, so it gets no template. The other case needs an
        // absent one to fail at a later point.
        image.header->patient.secondPath = c.preview ? Path{} : TestFolder() / "absent";
        EXPECT_EQ(image.Write(), c.expected) << c.bits;
        EXPECT_EQ(image.header->imageInfo.GetCompression().mode, c.after) << c.bits;
    }
}

}  // namespace
}  // namespace odentra::test
