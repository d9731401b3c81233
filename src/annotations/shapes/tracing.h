#pragma once

// The objects of a cephalometric tracing: plain shapes that have a name and show no measurement.

#include "annotations/shapes/angle.h"
#include "annotations/shapes/ellipse.h"
#include "annotations/shapes/four_point_angle.h"
#include "annotations/shapes/ortho_line.h"
#include "annotations/shapes/point.h"
#include "annotations/shapes/segment.h"
#include "annotations/shapes/spline.h"

namespace odentra {

enum class TracingRole {
    /// Drawn by hand.
    Figure,
    /// Drawn by hand, from a shape that would show a measurement.
    SilentFigure,
    /// Follows from the figures, and so is locked against picking.
    Measurement,
};

template <class Shape, TracingRole kRole = TracingRole::Figure>
class Tracing : public Shape {
public:
    Tracing() {
        this->tracingObject_ = true;
        this->locked_ = kRole == TracingRole::Measurement;
        this->showMeasure_ = kRole == TracingRole::Figure;
    }

    bool IsLocked() const override { return this->locked_; }
    bool IsTracingObject() const override { return this->tracingObject_; }
    std::string GetLabel() const override { return this->label_; }
    void SetLabel(std::string_view label) override { this->label_ = label; }
    void SetShowMeasure(bool show) override {
        this->showMeasure_ = show && kRole == TracingRole::Figure;
    }
    /// A tracing's display points are relative to the display origin already.
    void SetPoints(const CTopList& points, Point /*origin*/, Coordinates coordinates) override {
        Shape::SetPoints(points, {}, coordinates);
    }
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override {
        if (this->visible_) Shape::Draw(dc, display, clip);
    }
};

class CGraphicCephV3Landmark : public Tracing<CGraphicPoint> {
public:
    SDrawingRecord ExportRecord() const override;
    /// The ear rod is part of the X-ray unit, and stays where it is.
    void Rotate(Point centre, int degrees) override;
    void CopyLandmark(const CGraphicCephV3Landmark& other);
    void SetLandmark(bool isLandmark) { isLandmark_ = isLandmark; }

private:
    bool isLandmark_ = false;
};

class CGraphicCephV3Line : public Tracing<CGraphicSegment> {
protected:
    DrawingType RecordType() const override { return DrawingType::CephLine; }
};

class CGraphicCephV3Axis : public Tracing<CGraphicSegment> {
public:
    bool IsSegment() const override { return false; }
    bool IsCephV3Axis() const override { return true; }
    bool IsCandidate(const CGraphicObject& object) const override { return object.IsCephV3Axis(); }
    ReferenceKind GetReferenceKind() const override { return ReferenceKind::CephAxis; }

protected:
    DrawingType RecordType() const override { return DrawingType::CephAxis; }
};

class CGraphicCephV3Plane : public Tracing<CGraphicSegment> {
public:
    bool IsSegment() const override { return false; }
    bool IsCephV3Plane() const override { return true; }
    bool IsCandidate(const CGraphicObject& object) const override { return object.IsCephV3Plane(); }
    ReferenceKind GetReferenceKind() const override { return ReferenceKind::CephPlane; }

protected:
    DrawingType RecordType() const override { return DrawingType::CephPlane; }
};

class CGraphicCephV3Distance : public Tracing<CGraphicLine, TracingRole::Measurement> {
public:
    /// Takes in the prolongations.
    Rect GetInvalidateRectFor(const Rect& display) override;
};

class CGraphicCephV3OrthoLine : public Tracing<CGraphicOrthoLine, TracingRole::Measurement> {
public:
    /// Whatever the line stands on.
    void SetVisible(bool visible) override { visible_ = visible; }
    Rect GetInvalidateRect(const Rect& display) override;
    void Draw(DeviceContext& dc, const Rect& display, const Clip& clip) override;

protected:
    DrawingType RecordType() const override { return DrawingType::CephPerpendicular; }
};

using CGraphicCephV3Angle = Tracing<CGraphicAngle, TracingRole::Measurement>;

class CGraphicCephV3Circle : public Tracing<CGraphicCircle, TracingRole::SilentFigure> {
public:
    void CopyCircle(const CGraphicCephV3Circle& other);
};

class CGraphicCephV34PointAngle : public Tracing<CGraphic4PointAngle, TracingRole::Measurement> {
public:
    /// Unlike the other tracing objects, it takes the origin off.
    void SetPoints(const CTopList& points, Point origin, Coordinates coordinates) override;

protected:
    DrawingType RecordType() const override { return DrawingType::CephFourPointAngle; }
};

using CGraphicCephV3Spline = Tracing<CGraphicSpline>;

}  // namespace odentra
