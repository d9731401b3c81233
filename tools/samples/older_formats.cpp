/*
 * Wraps an 8-bit grey picture in two other formats: a legacy TIFF with its record, and a series
 * that shows one member in a grid of frames. For the series, one rectangle per frame serves both
 * the frame's position and the place where the thumbnail is pasted into the icon, so the two
 * always agree.
 */
#include "older_formats.h"

#include <algorithm>

#include "header/xml/image_data.h"
#include "header/xml/series_data.h"
#include "support/legacy_files.h"

namespace odentra::samples {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr int kGap = 12;

// Counts along the rows from 0. With a 240 x 320 thumbnail, index 4 is column 1 of row 1, at 12 +
// 252 = 264 across and 12 + 332 = 344 down.
Rect FrameOf(int index, const Picture& thumbnail) {
    return Rect::At({kGap + index % kColumns * (thumbnail.width + kGap),
                     kGap + index / kColumns * (thumbnail.height + kGap)},
                    {thumbnail.width, thumbnail.height});
}

// Narrows each value to a byte, so the picture must be 8-bit with one sample per pixel.
void Paste(const Picture& picture, ImageView<uint8_t> target) {
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.values[y * picture.width], picture.width, target.Row(y));
    }
}

}  // namespace

bool WriteLegacySensorImage(const Picture& picture, const Path& path) {
    const Bytes pixels{picture.values.begin(), picture.values.end()};
    const auto pixelSize = static_cast<float>(picture.pixelSize);
    const test::StoredBytes record =
        test::LegacyRecord({.comment = "Synthetic sample, not a real patient",
                            .teeth = "353637",
                            .pixelWidth = pixelSize,
                            .pixelHeight = pixelSize});
    return WriteWholeFile(
        path, test::LegacyTiff({{{picture.width, picture.height}, pixels, record.bytes}}));
}

bool WriteFullMouthSeries(const Picture& thumbnail, std::string_view member,
                          const CInfosDateTime& date, const Path& path) {
    // The last frame lies furthest right and lowest, so its edges plus a gap give the icon's size.
    const Rect last = FrameOf(kColumns * kRows - 1, thumbnail);
    auto icon = SImageCreate(last.right + kGap, last.bottom + kGap, kGreySamples, 8);
    if (!icon) return false;

    CFmsData series;
    series.SetName("Full mouth");
    series.SetComments("Synthetic sample: every frame shows the same image.");
    series.SetCreationDate(date);
    series.SetScreenSize({icon->width, icon->height});
    for (int i = 0; i < kColumns * kRows; ++i) {
        CFmsImageData* image = series.AddFmsImage();
        image->SetIdentifier(member);
        image->frame = FrameOf(i, thumbnail);
        image->frameNumber = i + 1;
        image->acquisitionDate = date;
        Paste(thumbnail, icon->View<uint8_t>().Cropped(image->frame));
    }
    // Moved only now, since the loop still draws into it.
    series.SetIcon(std::move(icon));
    return series.Save(path);
}

}  // namespace odentra::samples
