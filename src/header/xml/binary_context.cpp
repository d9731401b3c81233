// The chunk format in which contexts were stored before XML. It is only read.

#include <algorithm>
#include <climits>
#include <new>

#include "header/xml/context_data.h"
#include "header/xml/image_data.h"
#include "platform/folders.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "primitives/dib.h"

namespace odentra {
namespace {

constexpr size_t kTagSize = 4;
constexpr size_t kRectangleSize = 4 * sizeof(double);
constexpr size_t kTextField = 260;  // With its terminator.
constexpr std::string_view kImageTag = "NFIC";
constexpr Size kIconSize{400, 300};

// The stored units, per width and per height of the screen.
constexpr double kUnitsAcross = 16384;
constexpr double kUnitsDown = 21845.333333333332;

// The payload of the file's first chunk with the tag, as far as the file has it.
std::optional<ByteSpan> Payload(ByteSpan file, std::string_view tag) {
    // The stated length is cut to what the file still holds, so a truncated last chunk gives a
    // shorter payload instead of a failed read. Callers that need an exact size check it
    // themselves.
    ByteReader in{file};
    const auto chunk = CCqzDataQZ5::FindChunk(in, true, tag);
    if (!chunk) return std::nullopt;
    return in.Take(std::min<size_t>(chunk->length, in.Remaining()));
}

// The first `size` bytes of a chunk of the current image, whatever length it states: stored files
// do not always give the true one. A missing chunk reads as zeros.
ByteReader TakeImageChunk(ByteReader& in, std::string_view tag, size_t size) {
    // The next image's tag stops the search, so a chunk that this image lacks is not taken from
    // the one after it.
    const bool found = CCqzDataQZ5::FindChunk(in, false, tag, kImageTag).has_value();
    return ByteReader{found ? in.Take(size) : ByteSpan{}};
}

std::string TextOf(ByteSpan field) {
    // At most 259 bytes are read, since the last byte of a full field belongs to the terminator.
    return ByteReader{field}.ReadText(std::min(field.size(), kTextField - 1));
}

int ReadCoordinate(ByteReader& in, int screenExtent, double units) {
    // Scales stored units to pixels: 8192 across a screen 1920 wide gives 8192 * 1920 / 16384 =
    // 960.
    const double pixels = in.Read<double>() * screenExtent / units;
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. NaN fails both comparisons and becomes 0 as well.
    return pixels >= INT_MIN && pixels <= INT_MAX ? static_cast<int>(pixels) : 0;
}

Rect ReadRectangle(ByteReader in) {
    const Size screen = PrimaryScreenSize();
    // The coordinates must be read in file order. Braces guarantee evaluation from left to right,
    // which the parentheses of a function call would not.
    return {ReadCoordinate(in, screen.width, kUnitsAcross),
            ReadCoordinate(in, screen.height, kUnitsDown),
            ReadCoordinate(in, screen.width, kUnitsAcross),
            ReadCoordinate(in, screen.height, kUnitsDown)};
}

void ReadLocation(ByteSpan file, std::string_view tag, Point& location) {
    const auto payload = Payload(file, tag);
    // Any size other than the 32 bytes of four doubles leaves the location as it was.
    if (payload && payload->size() == kRectangleSize) {
        location = ReadRectangle(ByteReader{*payload}).TopLeft();
    }
}

std::optional<int16_t> ShortOf(ByteSpan payload) {
    if (payload.size() != sizeof(int16_t)) return std::nullopt;
    return ByteReader{payload}.Read<int16_t>();
}

void ReadImageChunks(ByteReader& in, CCqzImageData& image) {
    // Each search goes on from where the last hit ended, so these chunks must be sought in the
    // order in which the file holds them. A miss does not move the reader, so the next one can
    // still be found.
    image.frame = ReadRectangle(TakeImageChunk(in, "POSI", kRectangleSize));
    const int angle = TakeImageChunk(in, "ANGL", sizeof(int16_t)).Read<int16_t>();
    // Only quarter turns are kept; 45, for example, becomes 0.
    image.orientation.orientationAngle = angle == 90 || angle == 180 || angle == 270 ? angle : 0;
    const char show = TakeImageChunk(in, "SHOW", 1).Read<char>();
    // The letters are case-sensitive. Any other one, or a missing chunk, leaves the show state
    // that the new image started with.
    if (show == 'Z') image.showState = ShowState::Maximised;
    if (show == 'i') image.showState = ShowState::Minimised;
}

}  // namespace

CCqzDataQZ5::CCqzDataQZ5(const Path& path) {
    // The one-argument Load asks for the icon too. Its virtual call reaches this class's Load,
    // because the base is complete by the time this body runs.
    if (!Load(path)) throw long{kGroupLoadFailure};
}

bool CCqzDataQZ5::Load(const Path& path, bool withIcon) try {
    // XML is tried first, and the chunks are read only when that fails. A false result can still
    // leave the file's name, or images read so far, in the object.
    if (CCqzData::Load(path, withIcon)) return true;
    DescribeFile(path);
    const auto file = ReadWholeFile(path);
    if (!file || !ReadChunks(*file)) return false;
    olderFormat = true;
    SetLoadedPath(path);
    return !withIcon || ReadBinaryIcon(*file);
} catch (const std::bad_alloc&) {
    return false;
}

std::optional<CCqzDataQZ5::Chunk> CCqzDataQZ5::FindChunk(ByteReader& file, bool fromStart,
                                                         std::string_view tag,
                                                         std::string_view stopTag) {
    // The search runs on a copy, which replaces the caller's reader only on a hit. A chunk of
    // length 32 takes 4 + 4 + 32 bytes, so the next tag comes 40 bytes after its own. The loop
    // ends when no full tag and length can be read, and a negative length ends it too, as skipping
    // by it would go backwards.
    ByteReader in = file;
    if (fromStart) in.Seek(0);
    while (true) {
        const std::string_view found = AsText(in.Take(kTagSize));
        const auto length = in.Read<int32_t>();
        if (!in.Ok() || length < 0 || found == stopTag) return std::nullopt;
        if (found == tag) {
            file = in;
            return Chunk{in.Position(), length};
        }
        in.Skip(length);
    }
}

// The format stores neither a name nor a date: those of the file stand in.
void CCqzDataQZ5::DescribeFile(const Path& path) {
    SetStoredIdentifier(Utf8ToCp1252(path.filename().native()));
    SetName(Utf8ToCp1252(path.stem().native()));
    if (const auto written = LastWriteTime(path)) {
        // Starting from the present date keeps its time of day, as only year, month and day are
        // replaced.
        CInfosDateTime date = GetCreationDate();
        date.year = written->year;
        date.month = written->month;
        date.day = written->day;
        SetCreationDate(date);
    }
}

bool CCqzDataQZ5::ReadChunks(ByteSpan file) {
    ReadLocation(file, "PANN", controlPanelLocation);
    ReadLocation(file, "ARCD", arcadeLocation);
    const auto comment = Payload(file, "COMM");
    // The comment chunk is required, though its text may be empty, in which case the present
    // comments stay.
    if (!comment) return false;
    if (const std::string text = TextOf(*comment); !text.empty()) SetComments(text);
    return ReadImages(file);
}

bool CCqzDataQZ5::ReadImages(ByteSpan file) {
    const auto count = ShortOf(Payload(file, "NBIM").value_or(ByteSpan{}));
    ByteReader in{file};
    // A hit leaves the reader at the start of this payload, so the image chunks are sought from
    // inside it.
    const auto images = FindChunk(in, true, "INFI");
    if (!count || !images || images->length == 0) return false;

    // Done only once the count and the list are found, so a failure before this point keeps the
    // items already there.
    RemoveAllItems();
    for (int i = 0; i < *count; ++i) {
        if (!FindChunk(in, false, kImageTag)) return false;
        // The name field is taken at its fixed size, whatever length the chunk states; the image's
        // own chunks are sought right behind it.
        const std::string name = TextOf(in.Take(std::min(kTextField, in.Remaining())));
        // A nameless entry uses up one of the counted images but adds no item.
        if (name.empty()) continue;
        CCqzImageData& image = *AddContextImage();
        image.SetIdentifier(name);
        ReadImageChunks(in, image);
    }
    return true;
}

bool CCqzDataQZ5::ReadBinaryIcon(ByteSpan file) {
    const auto depth = Payload(file, "DBBP");
    // A file without a depth chunk has no icon, which is no failure. Once the depth is there,
    // missing or short rows fail the load.
    if (!depth) return true;
    const UniqueDib dib = DibCreate(kIconSize.width, kIconSize.height, ShortOf(*depth).value_or(0));
    const auto rows = Payload(file, "TDIB");
    // The copy below takes biSizeImage bytes, so the payload must hold at least that many; surplus
    // bytes are ignored.
    if (!dib || !rows || rows->size() < dib->biSizeImage) return false;
    std::copy_n(rows->begin(), dib->biSizeImage, DibLockBits(dib.get()));
    auto icon = std::make_unique<SImage>();
    if (!DibToSImage(dib.get(), *icon)) return false;
    SetIcon(std::move(icon));
    return true;
}

}  // namespace odentra
