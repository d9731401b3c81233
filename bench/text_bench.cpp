// Opening and rewriting files whose long texts are stored in other character sets, each beside the
// same bytes declared as the code page, which are read as they stand.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "dicomfiles/native_files.h"
#include "engine/entry_points.h"
#include "header/headers.h"
#include "platform/bytes.h"
#include "platform/file.h"
#include "primitives/pixel_memory.h"

namespace odentra::bench {
namespace {

using benchmark::State;

struct Texts {
    std::string_view declaration;
    /// Repeated to fill each value.
    std::string_view unit;
    // A ceiling in bytes, not an exact length. The 12-byte unit of kGb18030 fits 174762 times into
    // 2097152, which gives 2097144 bytes; the 16-byte unit of kDesignations fills its 52224
    // exactly.
    size_t size;
};

// Escape sequences switch among KS X 1001, GB 2312 and katakana at every character.
constexpr Texts kDesignations{"\\ISO 2022 IR 149\\ISO 2022 IR 58\\ISO 2022 IR 13",
                              "\x1B$)C\xB0\xA1\x1B$)A\xB0\xA1\x1B)I\xB1", 51 * 1024};
// Characters of two and of four bytes, and letters.
constexpr Texts kGb18030{"GB18030",
                         "\xCD\xF5\xD0\xA1\x81\x30\x81\x30"
                         "AB\xB6\xAB",
                         2 << 20};
constexpr std::string_view kCodePage = "ISO_IR 100";

constexpr std::string_view kSecondaryCapture = "1.2.840.10008.5.1.4.1.1.7";
constexpr std::string_view kInstance = "1.2.3.4.5";
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Implicit VR little endian, which holds values of any length.
class ImplicitWriter {
public:
    // DICOM values have even lengths. Text is padded with a space and a UID with a null, which is
    // why UIDs pass their own pad: the 9 characters of kInstance are stored as 10.
    ImplicitWriter& Element(uint16_t group, uint16_t element, std::string value, char pad = ' ') {
        if (value.size() % 2 != 0) value += pad;
        // Tag, 32-bit length, value: implicit VR stores no type, and the wide length is what lets
        // a text of two megabytes fit.
        out_.Write(group).Write(element).Write(static_cast<uint32_t>(value.size())).Append(value);
        return *this;
    }
    ImplicitWriter& Number(uint16_t group, uint16_t element, uint16_t value) {
        out_.Write(group).Write(element).Write(uint32_t{2}).Write(value);
        return *this;
    }
    const Bytes& Written() const { return out_.Written(); }

private:
    ByteWriter out_;
};

std::string FileBytes(const Texts& texts, std::string_view declaration) {
    // Adds whole units only, so that no character or escape sequence is cut in half at the end.
    std::string text;
    while (text.size() + texts.unit.size() <= texts.size) text += texts.unit;
    ImplicitWriter set;
    // The elements are written in the order given here, and DICOM wants tags ascending, so a new
    // one must go in at its place. The text goes in twice, under two tags, which makes the file a
    // little over twice its size.
    set.Element(0x0008, 0x0005, std::string{declaration})
        .Element(0x0008, 0x0016, std::string{kSecondaryCapture}, '\0')
        .Element(0x0008, 0x0018, std::string{kInstance}, '\0')
        .Element(0x0008, 0x0022, "20240309")
        .Element(0x0010, 0x0010, "Doe^Jane")
        .Element(0x0010, 0x4000, text)
        .Element(0x0020, 0x4000, text)
        .Number(0x0028, 0x0002, 1)
        .Element(0x0028, 0x0004, "MONOCHROME2")
        .Number(0x0028, 0x0010, kHeight)
        .Number(0x0028, 0x0011, kWidth)
        .Number(0x0028, 0x0100, 8)
        .Number(0x0028, 0x0101, 8)
        .Number(0x0028, 0x0102, 7)
        .Number(0x0028, 0x0103, 0)
        .Element(0x7FE0, 0x0010, std::string(kWidth * kHeight, '\x80'));

    // The file meta group is explicit VR whatever the data set's syntax.
    ByteWriter meta;
    // Explicit VR puts the type and, for UI, a length of only 16 bits after the tag. The padding
    // null counts towards that length.
    const auto metaText = [&](uint16_t element, std::string_view value) {
        const std::string padded =
            value.size() % 2 != 0 ? std::string{value} + '\0' : std::string{value};
        meta.Write(uint16_t{0x0002}).Write(element).Append("UI");
        meta.Write(static_cast<uint16_t>(padded.size())).Append(padded);
    };
    metaText(0x0002, kSecondaryCapture);
    metaText(0x0003, kInstance);
    // Names implicit VR little endian as the syntax of the data set, so it has to agree with what
    // ImplicitWriter produces.
    metaText(0x0010, "1.2.840.10008.1.2");
    // The standard's 128-byte preamble and its mark come first. The preamble is made by count
    // because a literal of nulls would end at the first one.
    return std::string(128, '\0') + "DICM" + std::string{AsText(meta.Written())} +
           std::string{AsText(set.Written())};
}

// A secondary capture in a folder of its own, removed with it.
class TextFile {
public:
    // The process id keeps two running programs apart. Within one process each object uses the
    // same folder, so two must not be alive at once: the first to go would take the other's files
    // with it.
    TextFile(const Texts& texts, std::string_view declaration)
        : folder_{std::filesystem::temp_directory_path() /
                  ("odentra-text-bench-" + std::to_string(getpid()))} {
        std::filesystem::create_directories(folder_);
        const std::string bytes = FileBytes(texts, declaration);
        // A failed write is only noted here; the benchmarks ask IsOk and report it themselves.
        ok_ = WriteWholeFile(Source(), AsBytes(bytes));
    }
    ~TextFile() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would delete the folder while the other object still needs it.
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    bool IsOk() const { return ok_; }
    Path Source() const { return folder_ / "texts.sc"; }
    Path Target() const { return folder_ / "rewritten.sc"; }

private:
    Path folder_;
    bool ok_ = false;
};

// The data set and the record, as the viewer opens a file.
void Open(State& state, const Texts& texts, std::string_view declaration) {
    // Runs whenever the library calls this function, which it may do several times while settling
    // the number of iterations, so it has to bear repetition.
    MOX_InitDriversAndReaders(nullptr, 0);
    const TextFile file{texts, declaration};
    if (!file.IsOk()) state.SkipWithError("cannot write the file");
    for (auto _ : state) {
        OpenedImages opened = MOX_OpenImage(file.Source(), ImageState::Full);
        if (opened.status != OpenStatus::Ok) state.SkipWithError("cannot open the file");
        // Inside the loop, so the time covers releasing the records as well as opening them.
        MOX_FreeSMOXImage(opened.records, opened.count);
    }
}

// The writing alone, of an image read once, on top of the elements of its source.
void Rewrite(State& state, const Texts& texts, std::string_view declaration) {
    const TextFile file{texts, declaration};
    std::unique_ptr<CHeader> header = CreateHeader(ImageType::Scanned);
    header->Reset();
    header->state = ImageState::Full;
    GlobalBlock pixels;
    // The order matters: this call fills the header with the dimensions that the allocation below
    // needs, and is skipped when the file was never written.
    bool read = file.IsOk() && nReadQZImageInformation(file.Source(), *header) == NativeStatus::Ok;
    if (read) {
        pixels = AllocPixelBuffer(header->width, header->height, header->samplesPerPixel,
                                  header->bitsPerSample);
        // An empty buffer counts as a failed read, and the pixels are then not asked for.
        read = pixels && nReadImage(file.Source(), *header, pixels.As()) == NativeStatus::Ok;
    }
    if (!read) state.SkipWithError("cannot read the file");
    // The writing call gets no path of its own, only the header. Changing it after both reads
    // leaves the source untouched, and each iteration writes the same second file again.
    header->fullPath = file.Target();
    for (auto _ : state) {
        if (nWriteImage(*header, pixels.As(), nullptr, {}) != NativeStatus::Ok) {
            state.SkipWithError("cannot write the file");
        }
    }
}

// Sets the unit alone: these benchmarks never read a scale or thread argument, so OneThread would
// not suit them.
void Milliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Open, designations, kDesignations, kDesignations.declaration)
    ->Apply(Milliseconds);
// Holds the same text bytes as the one before and differs only in the declared character set, so
// the gap between the two times is the cost of decoding.
BENCHMARK_CAPTURE(Open, designations_as_code_page, kDesignations, kCodePage)->Apply(Milliseconds);
BENCHMARK_CAPTURE(Open, gb18030, kGb18030, kGb18030.declaration)->Apply(Milliseconds);
BENCHMARK_CAPTURE(Open, gb18030_as_code_page, kGb18030, kCodePage)->Apply(Milliseconds);
BENCHMARK_CAPTURE(Rewrite, designations, kDesignations, kDesignations.declaration)
    ->Apply(Milliseconds);
BENCHMARK_CAPTURE(Rewrite, designations_as_code_page, kDesignations, kCodePage)
    ->Apply(Milliseconds);
BENCHMARK_CAPTURE(Rewrite, gb18030, kGb18030, kGb18030.declaration)->Apply(Milliseconds);
BENCHMARK_CAPTURE(Rewrite, gb18030_as_code_page, kGb18030, kCodePage)->Apply(Milliseconds);

}  // namespace
}  // namespace odentra::bench
