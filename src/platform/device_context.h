#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bitmap_view.h"
#include "platform/geometry.h"

namespace odentra {

/// 0x00BBGGRR. Stored colours may carry a flag in the top byte, which drawing ignores.
using Colour = uint32_t;

constexpr Colour MakeColour(uint8_t red, uint8_t green, uint8_t blue) {
    return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}

inline constexpr Colour kBlack = MakeColour(0, 0, 0);
inline constexpr Colour kWhite = MakeColour(255, 255, 255);

constexpr Colour Inverted(Colour colour) { return ~colour & kWhite; }

enum class PenStyle : int32_t { Solid = 0, Dot = 2 };

/// Width 0 draws as 1 and a negative width as its magnitude. Only thin pens are dotted.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Colour colour = kBlack;

    bool operator==(const Pen&) const = default;
};

/// The colour that fills a shape; none leaves its inside alone.
using Brush = std::optional<Colour>;
inline constexpr Brush kNullBrush;

inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;
/// The escapement, in tenths of a degree, of text that runs upwards.
inline constexpr int kVerticalEscapement = 900;

struct Font {
    std::string face = "Arial";
    int height = 16;  ///< Positive: the height of a line. Otherwise minus the em size, at least 1.
    int weight = kNormalWeight;
    int escapement = 0;  ///< 0 or kVerticalEscapement.
    int characterSet = 0;

    bool operator==(const Font&) const = default;
};

struct TextMetrics {
    int height = 0;
    int averageWidth = 0;
    int maxWidth = 0;
    int weight = 0;
};

/// How pen and brush combine with what is there: once per pixel, and never for text.
enum class RasterOp { Copy, NotCopy, Xor };

/// Opaque puts white behind text and into the gaps of a dotted pen.
enum class BackgroundMode { Transparent, Opaque };

/// No clip shows everything; an empty one shows nothing.
using Clip = std::optional<Rect>;

enum class TextLayout {
    Line,     ///< One line from the box's top-left corner.
    Centred,  ///< One line in the middle of the box.
    Wrapped,  ///< From the top-left corner, broken between words and at CR LF.
};

/// Everything that can be selected into a context, as it is in a fresh one.
struct DrawingState {
    Pen pen;
    Brush brush = kWhite;
    Font font{.weight = kBoldWeight};
    RasterOp rasterOp = RasterOp::Copy;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    Colour textColour = kBlack;
    Clip clip;

    bool operator==(const DrawingState&) const = default;
};

/// Something to draw on: a window, a page or a bitmap in memory.
///
/// Coordinates are logical pixels, and right and bottom edges are exclusive. Shapes are not
/// antialiased. Texts are code page 1252 bytes.
class DeviceContext {
public:
    DeviceContext() = default;
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    virtual ~DeviceContext() = default;

    const DrawingState& State() const { return state_; }
    void SetState(DrawingState state);

    /// Each setter returns the value it replaces.
    Pen SelectPen(Pen pen);
    Brush SelectBrush(Brush brush);
    Font SelectFont(Font font);
    RasterOp SetRasterOp(RasterOp op);
    BackgroundMode SetBackgroundMode(BackgroundMode mode);
    Colour SetTextColour(Colour colour);
    Clip SetClip(Clip clip);
    Clip RemoveClip();
    Clip IntersectClip(const Rect& rect);

    /// False for a memory context, also for one that was made for a printer.
    virtual bool IsPrinter() const = 0;
    virtual int DotsPerInch() const = 0;

    /// Omits the last pixel, so a line of no length draws nothing. Wide pens have round ends.
    virtual void DrawLine(Point from, Point to) = 0;
    /// These three are outlined with the pen and filled with the brush.
    virtual void DrawRectangle(const Rect& box) = 0;
    virtual void DrawEllipse(const Rect& box) = 0;
    virtual void DrawPolygon(std::span<const Point> corners) = 0;
    /// The outline of the ellipse in `box`, counter-clockwise from the radial through `from` to
    /// the radial through `to`.
    virtual void DrawArc(const Rect& box, Point from, Point to) = 0;
    /// Uses neither pen, brush nor raster operation.
    virtual void FillRect(const Rect& box, Colour colour) = 0;

    /// One line of text. A vertical font turns it counter-clockwise about `topLeft`.
    virtual void DrawText(Point topLeft, std::string_view text) = 0;
    /// Horizontal text, cut at the edges of `box`.
    virtual void DrawTextInBox(const Rect& box, std::string_view text, TextLayout layout) = 0;
    /// Length and line height of one line, whichever way the font runs; (0, 0) for no text.
    virtual Size GetTextExtent(std::string_view text) const = 0;
    virtual TextMetrics GetTextMetrics() const = 0;

    /// Stretches the whole bitmap over `target` by nearest neighbour.
    virtual void StretchBitmap(const Rect& target, const BitmapView& bitmap) = 0;
    /// A fresh context of this one's resolution over a black bitmap. Null when the size is empty
    /// or memory is short.
    virtual std::unique_ptr<DeviceContext> CreateMemoryContext(Size size) const = 0;
    /// Copies the bitmap of a context that this one's CreateMemoryContext made.
    virtual void CopyFrom(const DeviceContext& memory, Point topLeft) = 0;

private:
    DrawingState state_;
};

/// Puts a context's whole state back when it goes out of scope.
class SavedState {
public:
    explicit SavedState(DeviceContext& dc) : dc_(dc), state_(dc.State()) {}
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState();

private:
    DeviceContext& dc_;
    DrawingState state_;
};

}  // namespace odentra
