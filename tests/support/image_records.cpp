/*
 * Makes image records from a function that gives the level at each position, and turns the
 * engine's display bitmaps into plain pictures for comparison. Drawing, mirroring, turning and
 * reading back share one pixel writer, so they agree on the layout: rows from the top, without
 * padding.
 */
#include "support/image_records.h"

#include <cstring>

namespace odentra::test {
namespace {

Picture Drawn(int width, int height, const LevelAt& level) {
    const SImage image = MakeGreyPixels(width, height, 8, level);
    return {width, height, {image.pixels.data(), image.pixels.data() + image.ByteCount()}};
}

}  // namespace

SImage MakeGreyPixels(int width, int height, int bits, const LevelAt& level) {
    SImage image = std::move(*SImageCreate(width, height, kGreySamples, bits));
    uint8_t* sample = image.pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, sample += BytesPerSample(bits)) {
            const uint32_t value = level(x, y);
            // Copies the low bytes of the value, which come first on a little-endian machine:
            // 0x0FFF in two bytes becomes FF 0F.
            std::memcpy(sample, &value, BytesPerSample(bits));
        }
    }
    return image;
}

ImageRecords MakeRecord(ImageType type, int width, int height, int bits, const LevelAt& level) {
    auto records = std::make_unique<SMOXImage[]>(1);
    SMOXImage& record = records[0];
    record.imageType = type;
    record.state = ImageState::Full;
    record.image = MakeGreyPixels(width, height, bits, level);
    record.annotations = {width, height};
    record.lut = record.scLut = {.lutTableSize = kPaletteSize, .lutParametric = true};
    return records;
}

void SetFilterKind(SMOXImage& record, int kind) {
    record.filterEnabled = kind != 0;
    record.filterKind = kind;
}

Picture Picture::Mirrored() const {
    // In a picture 4 wide, column 0 reads column 3.
    return Drawn(width, height, [&](int x, int y) { return At(width - 1 - x, y); });
}

Picture Picture::TurnedClockwise() const {
    // Width and height change places. The new top-left pixel reads (0, height - 1), the old
    // bottom-left one.
    return Drawn(height, width, [&](int x, int y) { return At(y, height - 1 - x); });
}

Picture PictureOf(ImageRecords& records) {
    const UniqueDib dib = MOX_ConvertToHGlobal(records);
    // The rows are read below as one byte per pixel, so a bitmap of another depth gives an empty
    // picture.
    if (DibGetBitCount(dib.get()) != kIndexedDibBits) return {};
    const BitmapView view = DibView(*dib);
    return Drawn(view.width, view.height, [&](int x, int y) { return view.Row(y)[x]; });
}

}  // namespace odentra::test
