#pragma once

#include <optional>
#include <string>

#include "annotations/graphic_object.h"

namespace odentra {

/// A note whose font follows the display's size. It ends at its point or, when mirrored, starts
/// there; the glyphs themselves are never mirrored.
class CGraphicText : public CGraphicObject {
public:
    CGraphicText() : CGraphicObject(ToolKind::Text) {}

    bool IsText() const override { return true; }
    SDrawingRecord ExportRecord() const override;
    void FreeRecord(SDrawingRecord& record) const override;
    /// The font must be set first.
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;
    /// The text's box. Until the text has been drawn, and so measured, it is the whole display.
    Rect GetPointsBoundRect(const CTopList& points) const override;
    Rect GetInvalidateRect(const Rect& display) override;
    bool HitTest(Point point, const Rect& display) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;
    void DrawClipped(DeviceContext& dc, const Rect& display, Point anchor, Point q, bool useXor,
                     const Clip& clip) override;

    bool IsMirrored() const { return mirrored_; }
    void SetMirrored(bool mirrored) { mirrored_ = mirrored; }
    bool IsVertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    uint8_t GetTextFlag() const { return textFlag_; }
    void SetTextFlag(uint8_t flag) { textFlag_ = flag; }
    std::size_t GetTextLength() const { return textLength_; }
    void SetTextLength(std::size_t length) { textLength_ = length; }
    const std::string& GetText() const { return text_; }
    /// Takes as many bytes as SetTextLength said.
    void SetText(std::string_view text) { text_ = text.substr(0, textLength_); }
    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font) { font_ = font; }
    void RescaleFont(const Rect& display);

protected:
    DrawingType RecordType() const override { return DrawingType::Text; }

private:
    Point TextPosition(Point anchor) const;

    Font font_;
    int64_t fontUnitHeight_ = 0;
    std::string text_;
    std::size_t textLength_ = 0;
    std::optional<Size> textExtent_;
    uint8_t textFlag_ = 0;
    bool mirrored_ = false;
    bool vertical_ = false;
};

}  // namespace odentra
