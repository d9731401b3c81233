#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

#include "platform/device_context.h"

namespace odentra {

class PixelShapes;

/// The device context of a widget, an image or a printer's page. It takes logical coordinates and
/// paints whole device pixels, at any device pixel ratio. A page gets its text as text.
class QtDeviceContext : public DeviceContext {
public:
    /// The painter is active and outlives the context. Its clip and translation apply, and its
    /// state is left as it was.
    explicit QtDeviceContext(QPainter& painter);
    ~QtDeviceContext() override;

    bool IsPrinter() const override { return printer_; }
    int DotsPerInch() const override { return dotsPerInch_; }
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

private:
    struct Memory;
    class DevicePainter;

    QtDeviceContext(std::unique_ptr<Memory> memory, const QtDeviceContext& compatibleWith);
    void SelectDefaultFont();

    // From logical to device pixels.
    int ToDevice(int coordinate) const;
    Point ToDevice(Point point) const;
    Rect ToDevice(const Rect& rect) const;
    int DeviceThickness(int logicalWidth) const;
    int PenThickness() const;
    QPointF PenCentre(Point point) const;
    /// The box of the outer edge of a pen that runs along the inside of `box`.
    Rect OutlineBox(const Rect& box) const;
    /// The device pixels that the device has and the clip lets through.
    Rect VisibleRect() const;

    QRegion LinePixels(const PixelShapes& shapes, Point from, Point to) const;
    /// A dotted pen breaks along `direction`; without one, along both axes.
    void PaintWithPen(const QRegion& pixels, std::optional<Qt::Orientation> direction = {});
    void PaintShape(const QRegion& outline, const QRegion& inside);
    void Paint(const QRegion& pixels, Colour colour, RasterOp op);

    QFont DeviceFont() const;
    void PrepareText(QPainter& painter, const Rect& visible) const;

    std::unique_ptr<Memory> memory_;
    QPainter& painter_;
    double ratio_;
    /// The device's pixel ratio that Qt applies by itself, and that painting has to undo.
    double painterRatio_;
    bool printer_;
    int dotsPerInch_;
};

}  // namespace odentra
