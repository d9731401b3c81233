// What one step of a slider costs, beside Qt's own stretch of the same picture.

#include <QImage>
#include <QPainter>

#include "radiograph.h"
#include "viewer/image/entry_table.h"
#include "viewer/image/image_painting.h"
#include "viewer/painting/qt_device_context.h"

namespace odentra::bench {
namespace {

// Two to one like the 2600 x 1300 radiograph, so filling the window shrinks both sides by the same
// 1.354.
constexpr Size kWindow{1920, 960};

ImageRecords RecordOf(const cv::Mat& pixels) {
    auto records = std::make_unique<SMOXImage[]>(1);
    SMOXImage& record = records[0];
    record.imageType = ImageType::ExtraOral;
    record.state = ImageState::Full;
    record.lut = {.lutTableSize = kPaletteSize, .lutParametric = true};
    record.image = std::move(*SImageCreate(pixels.cols, pixels.rows, kGreySamples, 8));
    // One run of bytes from the first row fills the picture only as long as neither side pads its
    // rows.
    std::copy_n(pixels.data, pixels.total(), record.image.View<uint8_t>().Row(0));
    return records;
}

void SliderStep(benchmark::State& state) {
    InitMOXEntryTable();
    const WrapperRef image = CreateMOXWrapperImage(RecordOf(PrepareRadiograph8(state)));
    QImage window{kWindow.width, kWindow.height, QImage::Format_RGB32};
    QPainter painter{&window};
    QtDeviceContext dc{painter};
    // The first painting is left out of the timing, along with whatever it sets up. An error
    // reported here keeps the loop below from running at all.
    if (!PaintMOXImage(Rect::At({}, kWindow), *image, dc)) state.SkipWithError("no picture");
    int step = 0;
    for (auto _ : state) {
        // Runs 1, 2, up to 99, then 0 and 1 again, so no step sets the value that the one before
        // it left.
        image->Set(PropertyId::Brightness, ++step % 100);
        PaintMOXImage(Rect::At({}, kWindow), *image, dc);
    }
}
BENCHMARK(SliderStep)->Apply(OneThread)->UseRealTime();

// Qt spreads its work over a thread pool, so only the elapsed time compares.
void SliderStepQt(benchmark::State& state) {
    const cv::Mat pixels = PrepareRadiograph8(state);
    // Wraps the pixels without copying, so they must outlive the image. The row length is passed
    // because QImage would otherwise expect rows aligned to four bytes.
    QImage indexed{pixels.data, pixels.cols, pixels.rows, pixels.cols, QImage::Format_Indexed8};
    indexed.setColorCount(kPaletteSize);
    for (int i = 0; i < kPaletteSize; ++i) indexed.setColor(i, qRgb(i, i, i));
    QImage window{kWindow.width, kWindow.height, QImage::Format_RGB32};
    QPainter painter{&window};
    for (auto _ : state) painter.drawImage(window.rect(), indexed);
}
BENCHMARK(SliderStepQt)->Apply(OneThread)->UseRealTime();

}  // namespace
}  // namespace odentra::bench
