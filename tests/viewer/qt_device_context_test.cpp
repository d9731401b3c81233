/*
 * Draws through `QtDeviceContext` and checks the pixels or, for a printer, the text of the
 * resulting PDF. `Painted` runs a drawing function on a grey image, optionally at a higher device
 * pixel ratio; `Rows` turns the result into characters and `Inked` finds the box of what changed.
 * `Annotated` sends a whole drawing list down the same path. Coordinates passed to the context are
 * logical, while those read from an image are device pixels.
 */
#include "viewer/painting/qt_device_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <array>
#include <climits>
#include <cmath>
#include <functional>

#include "annotations/display_annotations.h"
#include "records/image_record.h"
#include "support/drawing_records.h"
#include "support/sandbox.h"
#include "viewer/application.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Painting = std::function<void(DeviceContext&)>;

// Neither pen black nor brush white, so both show against it. A xor with the same grey gives 0,
// which is black.
constexpr QRgb kGrey = qRgb(128, 128, 128);

QImage Painted(Size size, const Painting& painting, double ratio = 1) {
    EnsureApplication();
    // A size of 40 x 40 at ratio 1.5 makes an image of 60 x 60 pixels, while the painting still
    // uses coordinates up to 40.
    QImage image(QSize(size.width, size.height) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kGrey);
    {
        // The painter must end before the image is returned, hence the inner scope.
        QPainter painter(&image);
        QtDeviceContext dc(painter);
        painting(dc);
    }
    return image;
}

// '#' for the black of a fresh pen, 'o' for the white of a fresh brush.
std::vector<std::string> Rows(const QImage& image) {
    std::vector<std::string> rows(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            // Any other level becomes '.', so a smoothed edge would show up as a gap in the
            // expected rows.
            rows[y] += grey == 0 ? '#' : grey == 255 ? 'o' : '.';
        }
    }
    return rows;
}

// The result is in device pixels, and is a null `QRect` when nothing was painted.
QRect Inked(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kGrey) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage Annotated(SDrawingList list, double ratio = 1) {
    SMOXImage record;
    record.imageType = ImageType::Sensor;
    record.measurePixelSizeX = record.measurePixelSizeY = 0.1;
    record.annotations = std::move(list);
    return Painted(
        {500, 400},
        [&](DeviceContext& dc) {
            EXPECT_TRUE(MOX_DisplayAnnotations(record, dc, {0, 0, 500, 400}));
        },
        ratio);
}

TEST(QtDeviceContext, ALineOmitsItsLastPixel) {
    // The line from (0,0) to (3,0) paints columns 0 to 2. The one going up from (7,4) paints rows
    // 4 to 2 and omits row 1, so it is the end that is left out and not the larger coordinate. A
    // line to its own start paints nothing.
    const QImage image = Painted({8, 5}, [](DeviceContext& dc) {
        dc.DrawLine({0, 0}, {3, 0});
        dc.DrawLine({7, 4}, {7, 1});
        dc.DrawLine({6, 4}, {0, 2});
        dc.DrawLine({5, 0}, {5, 0});
    });
    EXPECT_THAT(Rows(image),
                ElementsAre("###.....", "........", ".#.....#", "..###..#", ".....###"));
}

TEST(QtDeviceContext, BoxesExcludeRightAndBottom) {
    const QImage image = Painted({12, 6}, [](DeviceContext& dc) {
        // The corners come in reverse order and must give the same box as {0, 0, 4, 4}: columns
        // and rows 0 to 3.
        dc.DrawRectangle({4, 4, 0, 0});
        dc.DrawEllipse({6, 0, 11, 5});
    });
    EXPECT_THAT(Rows(image), ElementsAre("####...###..", "#oo#..#ooo#.", "#oo#..#ooo#.",
                                         "####..#ooo#.", ".......###..", "............"));
}

TEST(QtDeviceContext, WidePensHaveRoundEndsAndDottedOnesGaps) {
    const QImage image = Painted({12, 7}, [](DeviceContext& dc) {
        // A negative width counts by its size. Five wide around row 2 fills rows 0 to 4, and the
        // round ends reach two columns past both points, from 0 to 10.
        dc.SelectPen({.width = -5});
        dc.DrawLine({2, 2}, {8, 2});
        // Dots and gaps are three pixels long. A fresh context fills the gaps with white; in
        // transparent mode the grey stays.
        dc.SelectPen({.style = PenStyle::Dot, .width = 0});
        dc.DrawLine({0, 5}, {12, 5});
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.DrawLine({0, 6}, {12, 6});
    });
    EXPECT_THAT(Rows(image),
                ElementsAre(".#########..", "###########.", "###########.", "###########.",
                            ".#########..", "###ooo###ooo", "###...###..."));
}

TEST(QtDeviceContext, AnArcRunsCounterClockwise) {
    const auto arc = [](Point from, Point to) {
        return Painted({41, 41}, [=](DeviceContext& dc) { dc.DrawArc({0, 0, 41, 41}, from, to); });
    };
    // The points lie outside the box and only give directions from its centre, (20,20): right,
    // then up. Counter-clockwise that is the upper right quarter, columns 20 to 40 and rows 0 to
    // 20.
    EXPECT_TRUE(QRect(20, 0, 21, 21).contains(Inked(arc({90, 20}, {20, -50}))));
    const QImage rest = arc({20, -50}, {90, 20});
    EXPECT_EQ(Inked(rest), QRect(0, 0, 41, 41));
    // With the points swapped, the arc covers the other three quarters, so this piece of the open
    // quarter must stay empty.
    EXPECT_EQ(Inked(rest.copy(23, 0, 18, 18)), QRect());
}

// A pixel painted twice within one shape would turn back to grey, for instance where an outline
// meets its fill or where two edges share a corner.
TEST(QtDeviceContext, XorTouchesEachPixelOnce) {
    const std::vector<Painting> shapes{
        [](DeviceContext& dc) {
            dc.DrawLine({3, 30}, {35, 4});
        },
        [](DeviceContext& dc) {
            dc.DrawRectangle({5, 5, 30, 20});
        },
        [](DeviceContext& dc) {
            dc.DrawEllipse({2, 9, 39, 22});
        },
        [](DeviceContext& dc) {
            dc.DrawPolygon(std::array{Point{5, 5}, Point{35, 12}, Point{15, 33}});
        }};
    // The fractional ratio makes shape edges fall between device pixels, and the wide pen makes
    // outline and fill overlap.
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const int width : {1, 4}) {
            for (const Painting& shape : shapes) {
                const auto painted = [&](RasterOp op, Colour colour, int times) {
                    const Painting painting = [&](DeviceContext& dc) {
                        dc.SetRasterOp(op);
                        dc.SelectPen({.width = width, .colour = colour});
                        dc.SelectBrush(colour);
                        for (int i = 0; i < times; ++i) shape(dc);
                    };
                    return Painted({40, 40}, painting, ratio);
                };
                const QImage black = painted(RasterOp::Copy, kBlack, 1);
                EXPECT_FALSE(Inked(black).isEmpty());
                // Three ways to black: copying it, copying the inverse of white, and 128 xor 128.
                // The images must match pixel for pixel.
                EXPECT_EQ(painted(RasterOp::NotCopy, kWhite, 1), black);
                EXPECT_EQ(painted(RasterOp::Xor, MakeColour(128, 128, 128), 1), black);
                // White xor turns 128 into 127 and a second pass turns it back, so drawing a shape
                // twice leaves no trace.
                EXPECT_TRUE(Inked(painted(RasterOp::Xor, kWhite, 2)).isEmpty());
            }
        }
    }
}

TEST(QtDeviceContext, TheClipHoldsForEverything) {
    const uint8_t pixel[] = {1, 2, 3};
    for (const Rect& clip : {Rect{}, Rect{4, 6, 20, 14}}) {
        const Painting painting = [&](DeviceContext& dc) {
            dc.SetClip(Rect{0, 6, 30, 30});
            // The second clip lies within the first, so it alone decides the result; an empty one
            // must let nothing through.
            dc.IntersectClip(clip);
            dc.StretchBitmap({0, 0, 40, 40}, {1, 1, 24, pixel, 3});
            dc.CopyFrom(*dc.CreateMemoryContext({30, 30}), {1, 1});
            // The width of this box does not fit in an `int`.
            dc.DrawEllipse({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
            dc.DrawText({0, 0}, "WWWW");
            dc.DrawTextInBox({0, 0, 40, 40}, "WWWW", TextLayout::Line);
        };
        EXPECT_EQ(Inked(Painted({40, 40}, painting, 1.5)),
                  clip.IsEmpty() ? QRect() : QRect(6, 9, 24, 12));
    }
}

TEST(QtDeviceContext, TextFillsTheExtentItReports) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const int escapement : {0, kVerticalEscapement}) {
            Size extent;
            const Painting painting = [&](DeviceContext& dc) {
                dc.SelectFont({.height = -20, .escapement = escapement});
                // The extent is logical, so the ink is divided by the ratio below before the two
                // are compared. 0xE9 is one character in code page 1252.
                extent = dc.GetTextExtent("Wg \xE9");
                dc.DrawText({10, 70}, "Wg \xE9");
            };
            const QRect ink = Inked(Painted({100, 100}, painting, ratio));
            const bool vertical = escapement != 0;
            EXPECT_NEAR(extent.height, 23, 1);
            EXPECT_NEAR(ink.left() / ratio, 10, 1.5);
            // Vertical text runs upwards from its position: its lowest ink lies at 70, and the
            // extent's width is measured along the height.
            EXPECT_NEAR((vertical ? ink.bottom() : ink.top()) / ratio, 70, 1.5);
            EXPECT_NEAR((vertical ? ink.height() : ink.width()) / ratio, extent.width, 2);
        }
    }
}

TEST(QtDeviceContext, AMemoryContextShowsABitmapAtDevicePixels) {
    const std::array<PaletteEntry, 2> palette{{{0, 0, 0}, {255, 255, 255}}};
    const uint8_t bottomUp[] = {1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0};
    // The view starts at the last stored row and steps back 6 bytes a row, so the row stored last
    // shows at the top.
    const BitmapView bitmap{6, 3, 8, bottomUp + 12, -6, palette};
    const Painting painting = [&](DeviceContext& dc) {
        // 4 x 2 at ratio 1.5 is 6 x 3 device pixels, the bitmap's own size. A memory context kept
        // at logical size would lose columns, and the alternating pattern would show it.
        const auto memory = dc.CreateMemoryContext({4, 2});
        memory->StretchBitmap({0, 0, 4, 2}, bitmap);
        dc.CopyFrom(*memory, {1, 0});
    };
    EXPECT_THAT(Rows(Painted({6, 2}, painting, 1.5)),
                ElementsAre("..o#o#o#.", "..#o#o#o.", "..ooooo#."));
}

TEST(QtDeviceContext, StretchesColourByNearestNeighbour) {
    const uint8_t blueThenRed[] = {255, 0, 0, 0, 0, 255};
    const QImage image = Painted({4, 2}, [&](DeviceContext& dc) {
        // The target is 6 wide, so a source pixel covers three columns: blue -2 to 0, red 1 to 3.
        // The visible part must not shift because the target begins off the image, and the border
        // between the two must not blend.
        dc.StretchBitmap({-2, 0, 4, 2}, {2, 1, 24, blueThenRed, 6});
    });
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
}

TEST(QtDeviceContext, APageGetsItsTextAsText) {
    EnsureApplication();
    // The PDF is complete only once painter and printer are gone, so they live in an inner scope
    // that closes before the file is read.
    const QString path = QString::fromStdString(TestFolder() / "page.pdf");
    {
        QPrinter printer;
        printer.setOutputFileName(path);
        printer.setResolution(300);
        QPainter painter(&printer);
        QtDeviceContext dc(painter);
        EXPECT_TRUE(dc.IsPrinter());
        EXPECT_EQ(dc.DotsPerInch(), 300);
        const auto memory = dc.CreateMemoryContext({10, 10});
        EXPECT_FALSE(memory->IsPrinter());
        // The memory context keeps the page's resolution: 50 pixels at 300 dots per inch are a
        // sixth of an inch.
        EXPECT_NEAR(memory->GetTextMetrics().height, 50, 1);

        dc.SetBackgroundMode(BackgroundMode::Transparent);
        // The literal is split because the second "e" would otherwise be read as another digit of
        // the hex escape.
        dc.DrawText({2, 0},
                    "Ren\xE9"
                    "e & Co");
        // At about 50 pixels a line the box, 95 high, has room for one full line and part of a
        // second. "unseen" wraps to a third line, which pushes "missing" to a fourth.
        dc.DrawTextInBox({2, 100, 260, 195}, "Distal\r\ncaries unseen\r\nmissing",
                         TextLayout::Wrapped);
    }
    QProcess reader;
    reader.start("pdftotext", {path, "-"});
    ASSERT_TRUE(reader.waitForFinished());
    const std::string text = reader.readAllStandardOutput().toStdString();
    // The text went in as code page 1252 and comes out of the PDF as UTF-8.
    EXPECT_THAT(text, HasSubstr("Renée & Co"));
    EXPECT_THAT(text, HasSubstr("Distal\ncaries\n"));
    EXPECT_THAT(text, Not(HasSubstr("missing")));
}

TEST(AnnotationsOnABitmap, ShowTheirColours) {
    SDrawingList list = EveryDrawing();
    list.records[1].hollow = 2;
    // Red is the lowest byte, so this is blue, and the 02 in the top byte must not alter the
    // colour shown.
    list.records[1].colour = 0x02FF0000;
    const QImage image = Annotated(list);
    EXPECT_EQ(image.pixel(20, 40), qRgb(255, 0, 0));                   // The rectangle's edge,
    EXPECT_EQ(image.pixel(50, 40), kGrey);                             // and its inside.
    EXPECT_EQ(image.pixel(135, 45), qRgb(0, 0, 255));                  // The filled ellipse.
    EXPECT_EQ(image.pixel(360, 55), qRgb(255, 255, 0));                // The implant.
    EXPECT_EQ(image.pixel(245, 150), qRgb(255, 255, 255));             // The circle's centre.
    EXPECT_THAT(Rows(image).at(186).substr(140, 10), HasSubstr("#"));  // The angle's arc.
}

// The only check is the one in `Annotated`, that the display call succeeds; beyond that the test
// must get through without a crash or a hang.
TEST(AnnotationsOnABitmap, SurviveExtremeValues) {
    constexpr std::array kValues{1e300, -1e300, 2147483647.0, -2147483648.0, 0.0, 40000.0, 7.0};
    for (size_t start = 0; start < kValues.size(); ++start) {
        SDrawingList list = EveryDrawing();
        if (start % 3 == 1) list.imageWidth = 1;
        if (start % 3 == 2) list.imageHeight = INT_MAX;
        size_t next = start;
        // Values are dealt out in turn and the count runs on across records, so a field gets
        // different ones. With `start` 5 the first are 40000, 7 and then 1e300 again.
        const auto extreme = [&] { return kValues[next++ % kValues.size()]; };
        for (SDrawingRecord& record : list.records) {
            for (DrawingPoint& point : record.points) point = {extreme(), extreme()};
            record.radius = extreme();
            record.implantWidth = extreme();
            record.implantAngle = extreme();
            // Odd starts pair the largest pen width with the largest ids, even ones a thin pen
            // with the smallest ids.
            record.penWidth = start % 2 ? INT16_MAX : 1;
            record.id = record.refIndex = start % 2 ? INT_MAX : INT_MIN;
        }
        Annotated(list, 1.5);
    }
}

}  // namespace
}  // namespace odentra::test
