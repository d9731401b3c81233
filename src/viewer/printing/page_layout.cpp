/*
 * Prints one page on a device context: the frame and the texts first, then the image in the
 * rectangle that they leave. PrintPage selects the font before PrintImageInfo measures a line,
 * because the places of the texts and of the image are counted in lines of that font.
 */
#include "viewer/printing/page_layout.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/version.h"
#include "primitives/display_helpers.h"
#include "viewer/image/image_painting.h"

namespace odentra {
namespace {

constexpr int kFontPoints = 9;
constexpr double kPointsPerInch = 72;
constexpr int kInset = 2;
constexpr int kHeadLines = 4;
constexpr int kFootLines = 2;

Font PrintFont(int dotsPerInch) {
    // At 144 dots per inch, 9 points make 9 * 144 / 72 = 18 pixels and a height of -18. As in
    // Windows fonts, the minus sign asks for the height of the characters and not of the whole
    // line cell.
    return {.face = "Arial",
            .height = -RoundHalfUp(kFontPoints * dotsPerInch / kPointsPerInch),
            .characterSet = static_cast<int>(GetCharsetFromCodePage())};
}

}  // namespace

VersionStrings GetFileVersionStrings() {
    return {std::string{kProgramName}, std::string{ProgramVersion()}};
}

Size MeasureTextExtent(const DeviceContext& dc, std::string_view text) {
    return dc.GetTextExtent(text);
}

Rect PrintImageInfo(DeviceContext& dc, CMOXWrapperImage& image, Size page) {
    const PrintTexts texts = MakePrintTexts(image);
    const int lineHeight = MeasureTextExtent(dc, "Wg").height;
    // On a low page the head gives up lines to the image: with lines of 40 on a page of 300, it
    // ends at 100 and not at 160.
    const int headBottom = std::min(kHeadLines * lineHeight, page.height / 3);
    const int footTop = page.height - kFootLines * lineHeight;
    const auto printLine = [&](int top, std::string_view text) {
        dc.DrawTextInBox({kInset, top, page.width, top + lineHeight}, text, TextLayout::Line);
    };

    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.DrawRectangle(Rect::At({}, page));
    dc.DrawRectangle({0, 0, page.width, lineHeight});
    printLine(0, texts.patient);
    PrintImageDetails(dc, texts, {kInset, lineHeight, page.width, headBottom}, lineHeight);
    printLine(footTop, texts.settings);
    const VersionStrings program = GetFileVersionStrings();
    printLine(footTop + lineHeight, program.description + " V" + program.version);
    return {kInset, headBottom, page.width - kInset, footTop - kInset};
}

void PrintImageDetails(DeviceContext& dc, const PrintTexts& texts, Rect area, int lineHeight) {
    const auto print = [&](const std::string& text, TextLayout layout) {
        if (text.empty() || area.IsEmpty()) return;
        dc.DrawTextInBox(area, text, layout);
        // Only a printed text moves the top down, so an empty one leaves no gap. The comment comes
        // last because it wraps and may take all the lines that remain.
        area.top += lineHeight;
    };
    print(texts.date, TextLayout::Line);
    print(texts.teeth, TextLayout::Line);
    print(texts.comment, TextLayout::Wrapped);
}

bool PrintPage(DeviceContext& dc, CMOXWrapperImage& image, Size page) {
    const SavedState saved{dc};
    dc.SelectFont(PrintFont(dc.DotsPerInch()));
    const Rect area = PrintImageInfo(dc, image, page);
    return PaintMOXImage(GetFitRect(area, image, kEnlargeFreely), image, dc);
}

}  // namespace odentra
