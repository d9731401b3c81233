/*
 * Places, measures and draws a note anchored at its first point, with the font height kept as a
 * share of the display's mean side. SetPoints records that share and RescaleFont turns it back
 * into a height. Drawing stores the measured extent, which placement, bounds and hit testing read,
 * so they reflect the last draw.
 */
#include "annotations/shapes/text.h"

#include <cstdlib>

namespace odentra {
namespace {

constexpr int kBoxMargin = 4;
constexpr int kHitMargin = 2;

}  // namespace

SDrawingRecord CGraphicText::ExportRecord() const {
    SDrawingRecord record = CGraphicObject::ExportRecord();
    record.textFlag = textFlag_;
    record.text = text_;
    record.textMirrored = mirrored_;
    record.textVertical = vertical_;
    return record;
}

void CGraphicText::FreeRecord(SDrawingRecord& record) const {
    CGraphicObject::FreeRecord(record);
    record.text.clear();
}

void CGraphicText::SetPoints(const CTopList& points, Point origin, Coordinates coordinates) {
    StorePoints(points, origin, coordinates);
    for (const Point point : displayPoints_) handleRects_.push_back(HandleSquare(point));
    const int side = MeanSide(displayRect_);
    // Taken from the font as it is now: a later SetFont leaves this share alone, and the next
    // RescaleFont replaces the new font's height. A display of no size gives 0 instead of dividing
    // by zero.
    fontUnitHeight_ = side == 0 ? 0 : int64_t{font_.height} * (kUnitsPerDisplay / side);
}

void CGraphicText::RescaleFont(const Rect& display) {
    const int64_t height = MeanSide(display) * fontUnitHeight_ / kUnitsPerDisplay;
    // Never positive, whatever sign the font came with, so TextPosition takes the absolute value.
    font_.height = -Truncate(static_cast<double>(std::abs(height)));
    font_.escapement = vertical_ ? kVerticalEscapement : 0;
}

Point CGraphicText::TextPosition(Point anchor) const {
    const int halfHeight = std::abs(font_.height) >> 1;
    // With a height of -20, a measured width of 80 and the anchor at (100, 50), the text starts at
    // (20, 40), mirrored at (100, 40), vertical at (90, 130).
    const int length = textExtent_ && !mirrored_ ? textExtent_->width : 0;
    return anchor + (vertical_ ? Point{-halfHeight, length} : Point{-length, -halfHeight});
}

Rect CGraphicText::GetPointsBoundRect(const CTopList& points) const {
    if (!textExtent_ || points.empty()) return displayRect_.Inflated(kBoxMargin);
    const Point start = TextPosition(points[0]);
    const auto [length, height] = *textExtent_;
    // Vertical text runs upwards from its start, hence the negative length.
    const Point across = vertical_ ? Point{height, -length} : Point{length, height};
    return Rect::Spanning(start, start + across).Inflated(kBoxMargin);
}

Rect CGraphicText::GetInvalidateRect(const Rect& display) {
    if (rescale_) RescaleFont(display);
    return GetPointsBoundRect(MappedPoints(display));
}

bool CGraphicText::HitTest(Point point, const Rect& display) {
    return GetInvalidateRect(display).Inflated(kHitMargin).Contains(point);
}

void CGraphicText::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    if (!visible_ || displayPoints_.empty()) return;
    const Point anchor = MappedPoints(display)[0];
    BuildHandleRects({anchor});
    DrawClipped(dc, display, anchor, anchor, dragging_, clip);
}

void CGraphicText::DrawClipped(DeviceContext& dc, const Rect& display, Point anchor, Point /*q*/,
                               bool /*useXor*/, const Clip& clip) {
    const SavedState saved(dc);
    dc.SetClip(clip);
    if (rescale_) RescaleFont(display);
    dc.SelectFont(font_);
    dc.SetTextColour(selected_ ? Inverted(colour_) : colour_);
    dc.SetBackgroundMode(BackgroundMode::Transparent);

    const std::string_view shown = text_.c_str();  // A stored text may hold its terminator.
    if (!shown.empty()) {
        // Needs the rescaled font selected, and must precede TextPosition, which uses the width.
        // An empty text keeps the previous extent.
        const Size extent = dc.GetTextExtent(shown);
        textExtent_ = {Truncate(extent.width), Truncate(extent.height)};
        dc.DrawText(TextPosition(anchor), shown);
    }
    boundRect_ = GetPointsBoundRect({anchor});
    if (!selected_) return;
    for (const Rect& handle : handleRects_) dc.FillRect(handle, colour_);
}

}  // namespace odentra
