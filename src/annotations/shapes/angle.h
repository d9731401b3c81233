#pragma once

#include "annotations/graphic_object.h"

namespace odentra {

/// A vertex and a point on each arm.
struct AngleArms {
    Point vertex;
    Point a;
    Point b;
};

struct ArcRects {
    Rect arc;
    Rect label;

    Point LabelCentre() const { return (label.IsEmpty() ? arc : label).Centre(); }
};

/// What both kinds of angle share: how they are dragged, and their arc with its label. The measure
/// value is in whole degrees; the label metrics are half the text height and half the widest
/// character.
class AngleObject : public CGraphicObject {
public:
    using CGraphicObject::CGraphicObject;

    Rect HitTestHandles(Point& point) override;
    void MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                    DeviceContext* dc) override;

protected:
    /// The arc reaches the middle of the shorter arm, or its end when `fullArm` is set. `bounds` is
    /// the box of the object's points.
    ArcRects LayOutArc(const AngleArms& arms, const Rect& bounds, bool fullArm) const;
    /// The box of `points` together with the label or, for an obtuse angle, the arc.
    Rect BoundsWithArc(CTopList points, const ArcRects& rects) const;
    void DrawArcAndLabel(DeviceContext& dc, const AngleArms& arms, const Rect& arc,
                         Point labelCentre, std::string_view text, const Clip& clip) const;
};

/// The angle at the last of three points.
class CGraphicAngle : public AngleObject {
public:
    static constexpr std::size_t kPointCount = 3;

    CGraphicAngle() : AngleObject(ToolKind::Angle) {}

    bool IsAngle() const override { return true; }
    std::string GetMeasureText() const override;
    Rect GetInvalidateRect(const Rect& display) override;
    bool HitTest(Point point, const Rect& display) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;

    void CopyAngle(const CGraphicAngle& other);
    ArcRects ComputeArcRect(const AngleArms& arms, const Rect& bounds) const;
    /// While set, the invalidation rectangle is that of the points alone.
    void SetBoundsWithoutLabel(bool without) { boundsWithoutLabel_ = without; }

protected:
    DrawingType RecordType() const override { return DrawingType::Angle; }

private:
    bool boundsWithoutLabel_ = false;
};

}  // namespace odentra
