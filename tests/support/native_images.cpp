/*
 * Builds native images in memory and reads native and DICOM files back, so that a test can compare
 * what went in with what came out. `MakeNativeImage` fills a header and samples but writes nothing
 * until the caller calls `Write`. `DicomEditor` loads a file's data set, lets a test alter it in
 * memory, and puts it back on destruction. File failures in the DICOM helpers become test failures
 * through `EXPECT_TRUE`, while `ReadNativeImage` hands its status to the caller.
 */
#include "support/native_images.h"

#include <gtest/gtest.h>

#include "dicom/dicom_file.h"
#include "dicom/dictionary.h"
#include "header/file_names.h"
#include "primitives/pixel_memory.h"
#include "support/sandbox.h"

namespace odentra::test {
namespace {

void WriteDataSet(const Path& path, CInfosDicomList& dataSet) {
    // The steps run in order and stop at the first failure; closing is one of them, so a failed
    // close fails the test too.
    CDicomTypeFile file;
    EXPECT_TRUE(file.Open(path, File::Mode::Create) && dataSet.Write(file) && file.Close());
}

}  // namespace

NativeImage MakeNativeImage(ImageType type, int bits, int samples, int width, int height) {
    NativeImage image{CreateHeader(type)};
    CHeader& header = *image.header;
    header.Reset();
    header.imageType = type;
    header.state = ImageState::Full;
    header.fullPath = TestFolder() / ("image" + std::string{GetExtensionForType(type)});
    header.width = static_cast<uint16_t>(width);
    header.height = static_cast<uint16_t>(height);
    header.bitsPerSample = bits;
    header.samplesPerPixel = samples;
    header.pixelSize.Set(0.125, 0.25);
    header.equipment.creatorName = header.equipment.softwareName = "QZ";
    header.equipment.creatorVersion = header.equipment.softwareVersion = "6.9";
    header.teeth.AddNumber(CAnatToothNumber{"36"});
    if (type == ImageType::Cephalometric) image.As<CHeaderCeph>().ceph.unitProgramCode = 194;

    ByteWriter pixels;
    for (int i = 0; i < width * height * samples; ++i) {
        // With 12 bits the samples run 5, 2736, 1371 (5467 - 4096). The factor is odd, so no level
        // comes twice within 2^bits samples, and a shifted or swapped sample shows.
        const int level = (i * 2731 + 5) % (1 << bits);
        bits > 8 ? pixels.Write(static_cast<uint16_t>(level))
                 : pixels.Write(static_cast<uint8_t>(level));
    }
    image.pixels = pixels.Release();
    return image;
}

NativeImage ReadNativeImage(const Path& path, ImageType type, ImageState state) {
    NativeImage image{CreateHeader(type)};
    CHeader& header = *image.header;
    header.state = state;
    image.status = nReadQZImageInformation(path, header);
    // The buffer's size comes from the header, so a failure here returns with no pixels.
    if (image.status != NativeStatus::Ok) return image;
    image.pixels.resize(size_t{header.width} * header.height * header.samplesPerPixel *
                        BytesPerSample(header.bitsPerSample));
    image.status = nReadImage(path, header, image.pixels);
    return image;
}

Path WriteEmptyDicomFile(std::string_view transferSyntax) {
    CElementUIMultiple element{AttributeType::Type1, tags::kTransferSyntaxUid, Encoding{}};
    element.SetValue(transferSyntax);
    CInfosDicomList dataSet;
    dataSet.InsertSorted(element);
    Path path = TestFolder() / "template";
    WriteDataSet(path, dataSet);
    return path;
}

CInfosDicomList ReadDataSet(const Path& path) {
    CDicomTypeFile file;
    CInfosDicomList dataSet;
    EXPECT_TRUE(file.Open(path) && dataSet.Read(file) == DicomStatus::Ok) << path;
    return dataSet;
}

// The file keeps its old content while the editor lives, so end the editor's scope before reading
// the file.
DicomEditor::~DicomEditor() { WriteDataSet(path_, dataSet_); }

DicomEditor& DicomEditor::Text(Tag tag, std::string_view values) {
    const auto element =
        MakeElement(GetDictionaryVR(tag), AttributeType::Type3, tag, EncodingOf(tag));
    // The cast is to a reference: a tag whose VR is not a text one throws `std::bad_cast`.
    dynamic_cast<TextElement&>(*element).SplitValues(values);
    dataSet_.InsertSorted(*element);
    return *this;
}

DicomEditor& DicomEditor::Remove(Tag tag) {
    dataSet_.Find(tag, /*mark=*/true);
    return *this;
}

}  // namespace odentra::test
