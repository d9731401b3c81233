/*
 * Turns drawing calls into `Primitive` entries of a list instead of pixels. The drawing methods
 * fill in what their call was given, and `Record` adds the current state and appends the entry.
 * Contexts made by `Share` append to one list, whereas a memory context starts its own, which
 * `CopyFrom` later nests inside a single entry. Text sizes derive from the font's height alone, so
 * they don't depend on installed fonts.
 */
#include "support/recording_context.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace odentra::test {
namespace {

using Kind = Primitive::Kind;

std::vector<Colour> ShownPixels(const BitmapView& bitmap) {
    std::vector<Colour> pixels;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // A pixel takes one byte at 8 bits and three at 24. At 8 bits the byte is an index
            // into the palette; otherwise the three bytes fill a `PaletteEntry` in its own field
            // order.
            const uint8_t* at = bitmap.Row(y) + x * (bitmap.bitsPerPixel / 8);
            const PaletteEntry shown =
                bitmap.bitsPerPixel == 8 ? bitmap.palette[*at] : PaletteEntry{at[0], at[1], at[2]};
            pixels.push_back(MakeColour(shown.red, shown.green, shown.blue));
        }
    }
    return pixels;
}

}  // namespace

std::vector<Primitive> RecordingContext::OfKind(Kind kind) const {
    std::vector<Primitive> found;
    std::copy_if(primitives_->begin(), primitives_->end(), std::back_inserter(found),
                 [kind](const Primitive& primitive) { return primitive.kind == kind; });
    return found;
}

std::vector<std::string> RecordingContext::Texts() const {
    std::vector<std::string> texts;
    for (const Primitive& primitive : *primitives_) {
        if (primitive.kind == Kind::Text || primitive.kind == Kind::BoxedText) {
            texts.push_back(primitive.text);
        }
    }
    return texts;
}

// Only the list is shared: drawing state, `printer` and `dotsPerInch` start at their defaults.
// `Clear` on either context empties the list for both.
std::unique_ptr<RecordingContext> RecordingContext::Share() const {
    auto context = std::make_unique<RecordingContext>();
    context->primitives_ = primitives_;
    return context;
}

void RecordingContext::DrawLine(Point from, Point to) {
    Record({.kind = Kind::Line, .points = {from, to}});
}

void RecordingContext::DrawRectangle(const Rect& box) {
    Record({.kind = Kind::Rectangle, .box = box});
}

void RecordingContext::DrawEllipse(const Rect& box) { Record({.kind = Kind::Ellipse, .box = box}); }

void RecordingContext::DrawPolygon(std::span<const Point> corners) {
    Record({.kind = Kind::Polygon, .points = {corners.begin(), corners.end()}});
}

void RecordingContext::DrawArc(const Rect& box, Point from, Point to) {
    Record({.kind = Kind::Arc, .box = box, .points = {from, to}});
}

void RecordingContext::FillRect(const Rect& box, Colour colour) {
    Record({.kind = Kind::Fill, .box = box, .fill = colour});
}

void RecordingContext::DrawText(Point topLeft, std::string_view text) {
    Record({.kind = Kind::Text, .points = {topLeft}, .text = std::string(text)});
}

void RecordingContext::DrawTextInBox(const Rect& box, std::string_view text, TextLayout layout) {
    Record({.kind = Kind::BoxedText, .box = box, .text = std::string(text), .layout = layout});
}

Size RecordingContext::GetTextExtent(std::string_view text) const {
    if (text.empty()) return {};
    const TextMetrics metrics = GetTextMetrics();
    // With a font height of -20 a character is 10 wide, so "abc" measures 30 x 20. Bytes are
    // counted, which suits single-byte text.
    return {static_cast<int>(text.size()) * metrics.averageWidth, metrics.height};
}

TextMetrics RecordingContext::GetTextMetrics() const {
    // The sign of the font height is dropped, and a height of 0 counts as 1.
    const int height = std::max(1, std::abs(State().font.height));
    return {height, height / 2, height / 2, State().font.weight};
}

void RecordingContext::StretchBitmap(const Rect& target, const BitmapView& bitmap) {
    Record({.kind = Kind::Bitmap,
            .box = target,
            .bitmapSize = {bitmap.width, bitmap.height},
            .bitmapPixels = ShownPixels(bitmap)});
}

// An empty size gives null, so callers must check. The resolution carries over but `printer` does
// not: a printer's memory context is no printer itself.
std::unique_ptr<DeviceContext> RecordingContext::CreateMemoryContext(Size size) const {
    if (size.IsEmpty()) return nullptr;
    auto memory = std::make_unique<RecordingContext>();
    memory->dotsPerInch = dotsPerInch;
    memory->memorySize_ = size;
    return memory;
}

void RecordingContext::CopyFrom(const DeviceContext& memory, Point topLeft) {
    // Throws `std::bad_cast` for a context of another class.
    const auto& source = dynamic_cast<const RecordingContext&>(memory);
    // The source's list is copied, so drawing on the memory context afterwards leaves this entry
    // unchanged.
    Record({.kind = Kind::Copy,
            .box = Rect::At(topLeft, source.memorySize_),
            .copied = source.Primitives()});
}

void RecordingContext::Record(Primitive primitive) {
    // Having no clip at all differs from having an empty one: only the latter drops the call.
    if (State().clip && State().clip->IsEmpty()) return;
    // The state is stored by value at the time of the call, so later pen, font or clip changes
    // don't reach earlier entries.
    primitive.state = State();
    primitives_->push_back(std::move(primitive));
}

}  // namespace odentra::test
