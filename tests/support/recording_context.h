#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device_context.h"

namespace odentra::test {

/// One drawing call, with the state it was made in.
struct Primitive {
    enum class Kind { Line, Rectangle, Ellipse, Polygon, Arc, Fill, Text, BoxedText, Bitmap, Copy };

    Kind kind = Kind::Line;
    DrawingState state{};
    Rect box{};                   ///< Of a shape or text; where a bitmap or copy went.
    std::vector<Point> points{};  ///< Line ends, corners, an arc's radials, a text's position.
    std::string text{};
    TextLayout layout = TextLayout::Line;
    Colour fill = kBlack;
    Size bitmapSize{};
    std::vector<Colour> bitmapPixels{};  ///< As they show: top row first, through the palette.
    std::vector<Primitive> copied{};     ///< What a copied memory context held.
};

/// A context that draws nothing and keeps a list of what would have shown: calls made under an
/// empty clip are left out. Every character is half as wide as the font is high.
class RecordingContext : public DeviceContext {
public:
    const std::vector<Primitive>& Primitives() const { return *primitives_; }
    std::vector<Primitive> OfKind(Primitive::Kind kind) const;
    /// All texts, boxed or not, in the order drawn.
    std::vector<std::string> Texts() const;
    void Clear() { primitives_->clear(); }
    /// A fresh context that adds to this one's list.
    std::unique_ptr<RecordingContext> Share() const;

    bool IsPrinter() const override { return printer; }
    int DotsPerInch() const override { return dotsPerInch; }
    void DrawLine(Point from, Point to) override;
    void DrawRectangle(const Rect& box) override;
    void DrawEllipse(const Rect& box) override;
    void DrawPolygon(std::span<const Point> corners) override;
    void DrawArc(const Rect& box, Point from, Point to) override;
    void FillRect(const Rect& box, Colour colour) override;
    void DrawText(Point topLeft, std::string_view text) override;
    void DrawTextInBox(const Rect& box, std::string_view text, TextLayout layout) override;
    Size GetTextExtent(std::string_view text) const override;
    TextMetrics GetTextMetrics() const override;
    void StretchBitmap(const Rect& target, const BitmapView& bitmap) override;
    std::unique_ptr<DeviceContext> CreateMemoryContext(Size size) const override;
    void CopyFrom(const DeviceContext& memory, Point topLeft) override;

    bool printer = false;
    int dotsPerInch = 96;

private:
    void Record(Primitive primitive);

    std::shared_ptr<std::vector<Primitive>> primitives_ =
        std::make_shared<std::vector<Primitive>>();
    Size memorySize_{};
};

}  // namespace odentra::test
