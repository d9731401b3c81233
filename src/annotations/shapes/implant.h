#pragma once

#include <array>

#include "annotations/graphic_object.h"

namespace odentra {

/// The template of a dental implant, true to scale about its one point. Sizes are in millimetres
/// and the angle in radians; all must be set before SetPoints.
class CGraphicImplant : public CGraphicObject {
public:
    /// The two corners of the head, then round the tapered tip.
    using Outline = std::array<Point, 6>;

    CGraphicImplant() : CGraphicObject(ToolKind::Implant) {}

    bool IsImplant() const override { return true; }
    SDrawingRecord ExportRecord() const override;
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;
    Rect GetInvalidateRect(const Rect& display) override;
    bool HitTest(Point point, const Rect& display) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;
    void DrawClipped(DeviceContext& dc, const Rect& display, Point p, Point q, bool useXor,
                     const Clip& clip) override;
    /// A handle turns the implant about its centre.
    void MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                    DeviceContext* dc) override;

    double GetImplantWidth() const { return implantWidth_; }
    void SetImplantWidth(double width) { implantWidth_ = width; }
    double GetImplantLength() const { return implantLength_; }
    void SetImplantLength(double length) { implantLength_ = length; }
    void SetImplantSize(double width, double length);
    double GetAngle() const { return implantAngle_; }
    void SetAngle(double angle) { implantAngle_ = angle; }
    void SetImageSizeInMillimetres(double width, double height);
    /// In device coordinates. Without an image size the outline stays as it was.
    const Outline& ComputeOutline(const Rect& display);

protected:
    DrawingType RecordType() const override { return DrawingType::Implant; }

private:
    void UpdateOutlineAndHandles(const Rect& display);
    bool Encloses(Point point) const;

    double implantWidth_ = 0;
    double implantLength_ = 0;
    double implantAngle_ = 0;
    double imageWidthMm_ = 0;
    double imageHeightMm_ = 0;
    Outline outline_{};
};

}  // namespace odentra
