#pragma once

#include <optional>

#include "annotations/shapes/angle.h"

namespace odentra {

/// The angle between the line through the first two points and that through the next two. It is
/// measured in image pixels, without the pixel size, and rounded down.
class CGraphic4PointAngle : public AngleObject {
public:
    static constexpr std::size_t kPointCount = 4;

    /// One of the two lines, as seen from where they cross.
    struct Leg {
        Point nearEnd;
        Point farEnd;
        /// Whether the crossing lies within the line's own extent.
        bool reachesCrossing = false;
    };

    struct Crossing {
        Point intersection;
        Leg line1;
        Leg line2;
    };

    CGraphic4PointAngle() : AngleObject(ToolKind::FourPointAngle) {}

    bool Is4PointAngle() const override { return true; }
    /// Empty for 0 and 180 degrees.
    std::string GetMeasureText() const override;
    int GetMeasureValue() const override;
    Rect GetInvalidateRect(const Rect& display) override;
    bool HitTest(Point point, const Rect& display) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;

    void SetDrawLine1(bool draw) { drawLine1_ = draw; }
    void SetDrawLine2(bool draw) { drawLine2_ = draw; }
    /// Reports the supplementary angle when one of the lines reaches the crossing.
    void SetSupplementMode(bool on) { supplementMode_ = on; }
    /// Finds where the lines of the display points cross; false when they are parallel.
    bool UpdateGeometry();
    void ComputeAngle();
    ArcRects ComputeArcRect4(const AngleArms& arms, const Rect& bounds, const Rect& display) const;
    static double PointDistance(Point a, Point b) { return Distance(a, b); }

protected:
    DrawingType RecordType() const override { return DrawingType::FourPointAngle; }

private:
    /// The mapped points, with `crossing_` brought up to date for them.
    CTopList MapGeometry(const Rect& display);
    int ValueFor(const std::optional<Crossing>& crossing) const;
    std::string TextFor(const std::optional<Crossing>& crossing) const;
    AngleArms Arms() const;

    std::optional<Crossing> crossing_;
    int supplementValue_ = 0;
    bool supplementMode_ = false;
    bool drawLine1_ = true;
    bool drawLine2_ = true;
};

}  // namespace odentra
