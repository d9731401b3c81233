// make_seeds FOLDER: the seeds of the legacy, group and annotation fuzzers, each into the subfolder
// of its fuzzer's name.

#include <cstdlib>

#include "header/drawings/drawing_store.h"
#include "header/xml/context_data.h"
#include "header/xml/image_data.h"
#include "header/xml/series_data.h"
#include "platform/temporary.h"
#include "support/binary_context.h"
#include "support/drawing_records.h"
#include "support/legacy_files.h"

namespace odentra::test {
namespace {

// The count runs on through the whole program, so no two seeds share a name, whichever subfolder
// they go to. A seed that cannot be written ends the run.
void Store(const Path& folder, ByteSpan seed) {
    static int count = 0;
    if (!WriteWholeFile(folder / ("seed-" + std::to_string(++count)), seed)) std::abort();
}

// Under the fuzzer's file name of that number, once for each open mode.
void StoreFile(const Path& folder, uint8_t name, ByteSpan file) {
    // SplitInput takes the four leading bytes off again as name, mode, filter and setting.
    // WalkWholeRoad opens with state 1 + mode % 4, so 0, 1 and 3 give the states 1, 2 and 4.
    // Filter 3 is an enabled kind, and setting 1 gives sensor mode 1 with the CR switch off.
    for (const uint8_t mode : {0, 1, 3})
        Store(folder, ByteWriter{}.Append(Bytes{name, mode, 3, 1}).Append(file).Written());
}

// The store ends with this call, so the bytes are copied out of its blob first.
Bytes AnnotationBlob(const char* version) {
    CDrawingStore store;
    store.version = version;
    store.SetDrawings(EveryDrawing());
    store.Serialize();
    return {store.Blob().begin(), store.Blob().end()};
}

void StoreLegacyFiles(const Path& folder) {
    // Each value is an index into kNames of legacy_file_fuzzer.cpp: kPanoramic is 4 and so P1.TIF.
    // The two must change together, or a seed lands under the name of another kind.
    enum : uint8_t { kSensor, kCamera, kSeries, kJpeg, kPanoramic };
    constexpr Size kSize{24, 16};
    constexpr size_t kArea = size_t{24} * 16;
    constexpr uint32_t kLzw = 5;
    constexpr uint32_t kJpegStrips = 6;
    const Bytes record =
        LegacyRecord({.teeth = "11", .pixelWidth = 0.05F, .pixelHeight = 0.06F}).bytes;
    const std::string text = LegacyTextRecord("05/11/97", "note", "21");
    const Bytes block = LegacyColourBlock("05/11/97", "note", "21");

    StoreFile(folder, kSensor, LegacyTiff({{kSize, Noise(kArea), record, AnnotationBlob("1.5")}}));
    StoreFile(folder, kPanoramic, LegacyTiff({{kSize, Noise(kArea), {text.begin(), text.end()}}}));
    StoreFile(folder, kSensor,
              LegacyTiff({{.size = kSize,
                           .strip = {0x80, 0x01, 0xE0, 0x40, 0x80, 0x44},
                           .description = record,
                           .compression = kLzw}}));
    StoreFile(folder, kSensor,
              LegacyTiff({{.size = kSize,
                           .strip = FlatJpeg(kSize),
                           .description = record,
                           .compression = kJpegStrips}}));
    // The parentheses matter: they make 45600 bytes of value 9, where braces would make a list of
    // two elements.
    StoreFile(folder, kSensor, PackedSensorFile(Bytes(size_t{190} * 240, 9), 244, text));
    StoreFile(folder, kCamera,
              LegacyTiff({{.size = kSize,
                           .strip = Noise(3 * kArea),
                           .description = block,
                           .bitsPerPixel = 24}}));
    StoreFile(folder, kCamera, Rgb565File(kSize, std::vector<uint16_t>(kArea, 0x1234), block));
    // In TIFF a subfile type of 1 marks a reduced image and 2 one page of several. The record
    // hangs on the second page here, not on the first.
    StoreFile(folder, kSeries,
              LegacyTiff({{.size = kSize, .strip = Noise(kArea), .subfileType = 1},
                          {.size = kSize,
                           .strip = Noise(kArea),
                           .description = record,
                           .subfileType = 2,
                           .page = 1}}));
    StoreFile(folder, kJpeg, FlatJpeg(kSize, text));
}

// Save writes to a path, so the bytes come back by way of a temporary file, which has to live
// until it has been read.
Bytes Saved(CCoreGroupData& group, int iconSamples) {
    const TemporaryFile file;
    group.SetIcon(SImageCreate(4, 3, iconSamples, 8));
    group.Save(file.GetPath());
    return ReadWholeFile(file.GetPath()).value();
}

void StoreGroupFiles(const Path& folder) {
    // Indexes into kNames of group_file_fuzzer.cpp, 1.fms and 1.cqz.
    enum : uint8_t { kSeries, kContext };
    CFmsData series;
    series.AddFmsImage()->SetIdentifier("R1.nsq");
    series.AddFmsGroup()->AddFmsImage();
    StoreFile(folder, kSeries, Saved(series, kGreySamples));

    CCqzData context;
    context.AddContextImage()->SetIdentifier("1.fms");
    StoreFile(folder, kContext, Saved(context, kColourSamples));
    // This has the same file name as the XML context above, so the content must tell the two forms
    // apart.
    StoreFile(folder, kContext, AsBytes(BinaryContext()));
}

}  // namespace
}  // namespace odentra::test

int main(int argc, char** argv) {
    using namespace odentra::test;
    if (argc != 2) return 2;
    const odentra::Path folder = argv[1];
    StoreLegacyFiles(folder / "legacy_file");
    StoreGroupFiles(folder / "group_file");
    // The JPEG and annotation fuzzers use their input whole, so these seeds go through Store,
    // without the four choice bytes.
    Store(folder / "legacy_jpeg", FlatJpeg({24, 16}, "note"));
    for (const char* version : {"1.5", "1.8", "2.0"})
        Store(folder / "annotation_blob", AnnotationBlob(version));
    return 0;
}
