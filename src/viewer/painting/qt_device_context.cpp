/*
 * Draws lines, shapes, text and bitmaps through a QPainter, counted in device pixels. Logical
 * coordinates are scaled by ToDevice, PixelShapes turns them into regions cut to the visible part,
 * and Paint fills those inside a DevicePainter, which puts the painter's state back. Text is laid
 * out by Qt instead, with the same scaling and cut. A memory context owns its bitmap and painter;
 * it is drawn on like the others and then copied out with CopyFrom.
 */
#include "viewer/painting/qt_device_context.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/text.h"
#include "viewer/painting/pixel_shapes.h"
#include "viewer/painting/stretch.h"

namespace odentra {
namespace {

constexpr int kScreenDotsPerInch = 96;
// In logical pixels, for a dot and for the gap after it.
constexpr int kDotLength = 3;
// Far outside any device, and small enough for differences to fit an int.
constexpr double kCoordinateLimit = 1 << 28;
constexpr int kMaxFontPixels = 2048;

// Clamps before the cast, since a double outside the range of int has no defined result.
int Limited(double value) {
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

// Red is in the lowest byte: 0x0000FF is pure red.
QColor ToQt(Colour colour) {
    return {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
            static_cast<uint8_t>(colour >> 16)};
}

QRect ToQt(const Rect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

QString ToQt(std::string_view text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

int FlagsOf(TextLayout layout) {
    switch (layout) {
        case TextLayout::Centred: return int{Qt::AlignCenter} | Qt::TextSingleLine;
        case TextLayout::Wrapped: return Qt::TextWordWrap;
        case TextLayout::Line: break;
    }
    return Qt::TextSingleLine;
}

}  // namespace

struct QtDeviceContext::Memory {
    QImage bitmap;
    // Declared after the bitmap and so destroyed before it, as a painter must end before its image
    // goes.
    QPainter painter;
};

// The painter, set for the time of one operation to count in device pixels.
class QtDeviceContext::DevicePainter {
public:
    explicit DevicePainter(const QtDeviceContext& context) : painter_(context.painter_) {
        painter_.save();
        // Cancels the painter's own scaling. At a ratio of 1.5, device pixel 3 becomes 2, which
        // the painter takes back to 3.
        painter_.scale(1 / context.painterRatio_, 1 / context.painterRatio_);
        // Smoothing would blend edges and copied images over neighbouring pixels.
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    }
    DevicePainter(const DevicePainter&) = delete;
    DevicePainter& operator=(const DevicePainter&) = delete;
    ~DevicePainter() { painter_.restore(); }

    QPainter* operator->() const { return &painter_; }
    QPainter& operator*() const { return painter_; }

private:
    QPainter& painter_;
};

// Members are initialised in the order of their declaration, so ratio_ must be declared before
// painterRatio_, and printer_ before dotsPerInch_.
QtDeviceContext::QtDeviceContext(QPainter& painter)
    : painter_(painter),
      ratio_(painter.device()->devicePixelRatio()),
      painterRatio_(ratio_),
      printer_(dynamic_cast<QPagedPaintDevice*>(painter.device()) != nullptr),
      dotsPerInch_(printer_ ? painter.device()->logicalDpiY() : kScreenDotsPerInch) {
    SelectDefaultFont();
}

// Coordinates scale as in the other context, so the same drawing calls fill the bitmap, but the
// bitmap's painter already counts single pixels and has a ratio of 1. painter_ refers into Memory,
// so memory_ must be declared first.
QtDeviceContext::QtDeviceContext(std::unique_ptr<Memory> memory,
                                 const QtDeviceContext& compatibleWith)
    : memory_(std::move(memory)),
      painter_(memory_->painter),
      ratio_(compatibleWith.ratio_),
      painterRatio_(1),
      printer_(false),
      dotsPerInch_(compatibleWith.dotsPerInch_) {
    SelectDefaultFont();
}

// Defined here, where Memory is a complete type, which destroying memory_ requires.
QtDeviceContext::~QtDeviceContext() = default;

void QtDeviceContext::SelectDefaultFont() {
    Font font = State().font;
    // Keeps the font's size on paper: a height of 16 becomes 100 on a printer with 600 dots per
    // inch. On a screen it stays as it is.
    font.height = font.height * dotsPerInch_ / kScreenDotsPerInch;
    SelectFont(font);
}

// Rounding up lets a memory bitmap cover its place wherever that is.
int QtDeviceContext::ToDevice(int coordinate) const {
    return Limited(std::ceil(coordinate * ratio_));
}

Point QtDeviceContext::ToDevice(Point point) const {
    return {ToDevice(point.x), ToDevice(point.y)};
}

// Each edge is scaled by itself, so boxes that touch still touch. At 1.25, 0 to 3 and 3 to 5
// become 0 to 4 and 4 to 7.
Rect QtDeviceContext::ToDevice(const Rect& rect) const {
    return {ToDevice(rect.left), ToDevice(rect.top), ToDevice(rect.right), ToDevice(rect.bottom)};
}

int QtDeviceContext::DeviceThickness(int logicalWidth) const {
    // Width 0 counts as 1 and a negative width by its size. At a ratio of 1.5, width 1 gives 2
    // pixels and width 3 gives 5.
    const double width = std::max(1.0, std::abs(static_cast<double>(logicalWidth)));
    return std::max(1, Limited(std::round(width * ratio_)));
}

int QtDeviceContext::PenThickness() const { return DeviceThickness(State().pen.width); }

// A wide pen spreads evenly about a thin one; an odd pixel goes to the top and the left.
QPointF QtDeviceContext::PenCentre(Point point) const {
    // With 4 pixels of pen and 1 of thin pen, `before` is 2 and the offset 0, so the pen covers
    // two pixels before the point's own pixel and one after it.
    const int before = (PenThickness() - DeviceThickness(1) + 1) / 2;
    const double offset = PenThickness() / 2.0 - before;
    return {ToDevice(point.x) + offset, ToDevice(point.y) + offset};
}

// Gives the outer edge of the outline, with the same spread as PenCentre: for pen 4 and thin pen 1
// the box grows by 2 at the top and left and by 1 at the bottom and right.
Rect QtDeviceContext::OutlineBox(const Rect& box) const {
    const Rect thin = ToDevice(Rect::Spanning(box.TopLeft(), box.BottomRight()));
    if (thin.IsEmpty()) return {};
    const int spread = PenThickness() - DeviceThickness(1);
    const int before = (spread + 1) / 2;
    return {thin.left - before, thin.top - before, thin.right + spread / 2,
            thin.bottom + spread / 2};
}

Rect QtDeviceContext::VisibleRect() const {
    const QPaintDevice& device = *painter_.device();
    // Mapped back through the painter's transform, so the result is in the coordinates that
    // callers draw in.
    const QRect area =
        painter_.worldTransform().inverted().mapRect(QRect(0, 0, device.width(), device.height()));
    Rect visible = Rect::At({area.x(), area.y()}, {area.width(), area.height()});
    if (!memory_) visible = ToDevice(visible);  // A widget gives its size in logical pixels.
    return State().clip ? Intersect(visible, ToDevice(*State().clip)) : visible;
}

void QtDeviceContext::Paint(const QRegion& pixels, Colour colour, RasterOp op) {
    if (pixels.isEmpty()) return;
    const DevicePainter painter(*this);
    // A page cannot be read back, and so has no XOR.
    if (op == RasterOp::Xor && painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    }
    const QColor paint = ToQt(op == RasterOp::NotCopy ? Inverted(colour) : colour);
    // The rectangles of a region do not overlap, so under XOR no pixel is hit twice.
    for (const QRect& rect : pixels) painter->fillRect(rect, paint);
}

void QtDeviceContext::PaintWithPen(const QRegion& pixels,
                                   std::optional<Qt::Orientation> direction) {
    const DrawingState& state = State();
    // Only the thinnest pen is dotted; a wider one is drawn solid whatever its style.
    if (state.pen.style != PenStyle::Dot || PenThickness() > DeviceThickness(1)) {
        return Paint(pixels, state.pen.colour, state.rasterOp);
    }
    const PixelShapes shapes(VisibleRect());
    const auto dotsAlong = [&](Qt::Orientation axis) {
        return pixels & shapes.Stripes(axis, DeviceThickness(kDotLength));
    };
    // Without one direction, as round a shape, the two band patterns make a chequerboard, which
    // alternates along level and upright edges alike.
    const QRegion dots =
        direction ? dotsAlong(*direction) : dotsAlong(Qt::Horizontal) ^ dotsAlong(Qt::Vertical);
    Paint(dots, state.pen.colour, state.rasterOp);
    if (state.backgroundMode == BackgroundMode::Opaque) {
        Paint(pixels - dots, kWhite, state.rasterOp);
    }
}

// The two regions must not overlap, or XOR would undo the fill under the outline. Callers subtract
// one from the other first.
void QtDeviceContext::PaintShape(const QRegion& outline, const QRegion& inside) {
    if (State().brush) Paint(inside, *State().brush, State().rasterOp);
    PaintWithPen(outline);
}

QRegion QtDeviceContext::LinePixels(const PixelShapes& shapes, Point from, Point to) const {
    const int thickness = PenThickness();
    if (thickness == 1) return shapes.Hairline(ToDevice(from), ToDevice(to));
    // Also a thin pen on a dense screen: leaving out its last pixel would notch every curve.
    return shapes.Stroke(PenCentre(from), PenCentre(to), thickness);
}

void QtDeviceContext::DrawLine(Point from, Point to) {
    // Dots follow the axis along which the line is longer, so they keep nearly the same length on
    // any slope.
    const Point run = ToDevice(to) - ToDevice(from);
    PaintWithPen(LinePixels(PixelShapes(VisibleRect()), from, to),
                 std::abs(run.x) < std::abs(run.y) ? Qt::Vertical : Qt::Horizontal);
}

void QtDeviceContext::DrawRectangle(const Rect& box) {
    const PixelShapes shapes(VisibleRect());
    const Rect outer = OutlineBox(box);
    // Shrinking the outer box by the pen on each side leaves the fill: 10 by 8 with a pen of 2
    // gives 6 by 4.
    const QRegion inside = shapes.Box(outer.Inflated(-PenThickness()));
    PaintShape(shapes.Box(outer) - inside, inside);
}

void QtDeviceContext::DrawEllipse(const Rect& box) {
    const PixelShapes shapes(VisibleRect());
    const Rect outer = OutlineBox(box);
    const QRegion inside = shapes.EllipseInside(outer, PenThickness());
    PaintShape(shapes.Ellipse(outer) - inside, inside);
}

void QtDeviceContext::DrawPolygon(std::span<const Point> corners) {
    const PixelShapes shapes(VisibleRect());
    std::vector<QPointF> centres;
    QRegion outline;
    for (size_t i = 0; i < corners.size(); ++i) {
        centres.push_back(PenCentre(corners[i]));
        // Each line may leave out its last pixel, because the next one starts there; the modulo
        // leads the last corner back to the first.
        outline |= LinePixels(shapes, corners[i], corners[(i + 1) % corners.size()]);
    }
    PaintShape(outline, shapes.Polygon(centres) - outline);
}

void QtDeviceContext::DrawArc(const Rect& box, Point from, Point to) {
    const Rect outer = OutlineBox(box);
    // An arc cannot leave its outer box, so the half planes of the sector need not be worked out
    // beyond it.
    const PixelShapes shapes(Intersect(VisibleRect(), outer));
    // QRectF keeps a centre that falls on half a pixel, where QRect would round it.
    const QPointF centre = QRectF(ToQt(outer)).center();
    const QRegion ring = shapes.Ellipse(outer) - shapes.EllipseInside(outer, PenThickness());
    // The points only give directions from the centre and need not lie on the ellipse. Equal
    // directions give the whole ring.
    PaintWithPen(ring & shapes.Sector(centre, PenCentre(from) - centre, PenCentre(to) - centre));
}

void QtDeviceContext::FillRect(const Rect& box, Colour colour) {
    Paint(PixelShapes(VisibleRect()).Box(ToDevice(box)), colour, RasterOp::Copy);
}

QFont QtDeviceContext::DeviceFont() const {
    const Font& wanted = State().font;
    QFont font({QString::fromStdString(wanted.face), "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setWeight(static_cast<QFont::Weight>(
        wanted.weight > 0 ? std::min<int>(wanted.weight, QFont::Black) : kNormalWeight));

    double em = std::abs(wanted.height * ratio_);
    if (wanted.height > 0) {
        constexpr int kTrialSize = 100;
        font.setPixelSize(kTrialSize);
        em *= kTrialSize / std::max(1.0, QFontMetricsF(font).height());
    }
    // Qt takes only pixel sizes above 0, so a height of 0 becomes 1 pixel.
    font.setPixelSize(std::clamp(Limited(std::round(em)), 1, kMaxFontPixels));
    return font;
}

// Leaves clip, font and pens changed, so it must be called on a painter whose state a
// DevicePainter will restore.
void QtDeviceContext::PrepareText(QPainter& painter, const Rect& visible) const {
    painter.setClipRect(ToQt(visible), Qt::IntersectClip);
    painter.setFont(DeviceFont());
    painter.setPen(ToQt(State().textColour));
    painter.setBackground(Qt::white);
    const bool opaque = State().backgroundMode == BackgroundMode::Opaque;
    painter.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
}

void QtDeviceContext::DrawText(Point topLeft, std::string_view text) {
    const Rect visible = VisibleRect();
    if (visible.IsEmpty()) return;
    // Text that is far away would overflow Qt's fixed-point positions.
    const Point start = ToDevice(topLeft);
    const Size extent = GetTextExtent(text);
    // The text may start outside and still reach in. Width plus height is margin enough for level
    // and for upright text.
    if (!visible.Inflated(ToDevice(extent.width + extent.height)).Contains(start)) return;

    const DevicePainter painter(*this);
    PrepareText(*painter, visible);
    // Moving comes before turning, so upright text turns about its start and runs up the screen.
    // drawText takes a baseline, hence the ascent.
    painter->translate(start.x, start.y);
    if (State().font.escapement == kVerticalEscapement) painter->rotate(-90);
    painter->drawText(0, painter->fontMetrics().ascent(), ToQt(text));
}

void QtDeviceContext::DrawTextInBox(const Rect& box, std::string_view text, TextLayout layout) {
    const Rect visible = Intersect(VisibleRect(), ToDevice(box));
    if (visible.IsEmpty()) return;
    const DevicePainter painter(*this);
    PrepareText(*painter, visible);
    // Laid out in the whole box and cut by the clip to the visible part, so text does not reflow
    // when the box is half hidden.
    painter->drawText(ToQt(ToDevice(box)), FlagsOf(layout), ToQt(text).replace("\r\n", "\n"));
}

Size QtDeviceContext::GetTextExtent(std::string_view text) const {
    if (text.empty()) return {};
    const QFontMetricsF metrics(DeviceFont(), painter_.device());
    // Measured with the device font and divided back, so callers get logical pixels. Empty text
    // has no height either.
    return {Limited(std::round(metrics.horizontalAdvance(ToQt(text)) / ratio_)),
            Limited(std::round(metrics.height() / ratio_))};
}

TextMetrics QtDeviceContext::GetTextMetrics() const {
    // A font's own figures count ligatures and other scripts, and would misplace the labels.
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
    const Size alphabet = GetTextExtent(kAlphabet);
    // The average width is a whole number: an alphabet 190 wide gives 190 / 26 = 7.
    return {alphabet.height, alphabet.width / static_cast<int>(kAlphabet.size()),
            GetTextExtent("W").width, State().font.weight};
}

void QtDeviceContext::StretchBitmap(const Rect& target, const BitmapView& bitmap) {
    const Rect place = ToDevice(target);
    const Rect part = Intersect(VisibleRect(), place);
    if (part.IsEmpty()) return;
    if (memory_) return StretchInto(memory_->bitmap, part, place, bitmap);

    QImage piece(part.Width(), part.Height(), QImage::Format_RGB32);
    if (piece.isNull()) return;
    piece.fill(Qt::black);
    // Moves the visible part to the piece's corner and the whole target with it. If the part
    // starts at 40 and the target at 10, the target then starts at -30, and the scale stays that
    // of the whole.
    const Point shift = Point{} - part.TopLeft();
    StretchInto(piece, part.Translated(shift), place.Translated(shift), bitmap);
    DevicePainter(*this)->drawImage(part.left, part.top, piece);
}

std::unique_ptr<DeviceContext> QtDeviceContext::CreateMemoryContext(Size size) const {
    if (size.IsEmpty()) return nullptr;
    auto memory = std::make_unique<Memory>();
    memory->bitmap = QImage(ToDevice(size.width), ToDevice(size.height), QImage::Format_RGB32);
    if (memory->bitmap.isNull()) return nullptr;
    memory->bitmap.fill(Qt::black);
    // The painter keeps the bitmap's address. That stays valid below, because moving the pointer
    // does not move the Memory it owns.
    memory->painter.begin(&memory->bitmap);
    return std::unique_ptr<DeviceContext>(new QtDeviceContext(std::move(memory), *this));
}

void QtDeviceContext::CopyFrom(const DeviceContext& memory, Point topLeft) {
    const auto* source = dynamic_cast<const QtDeviceContext*>(&memory);
    // Only a memory context has a bitmap to copy; from others nothing is drawn.
    if (!source || !source->memory_) return;
    const QImage& bitmap = source->memory_->bitmap;
    const Rect place = Rect::At(ToDevice(topLeft), {bitmap.width(), bitmap.height()});
    const Rect part = Intersect(VisibleRect(), place);
    if (part.IsEmpty()) return;
    // Copies pixel for pixel without scaling. When the place starts at 10 and is visible from 15,
    // the source starts at its column 5.
    DevicePainter(*this)->drawImage(QPoint(part.left, part.top), bitmap,
                                    ToQt(part.Translated(Point{} - place.TopLeft())));
}

}  // namespace odentra
