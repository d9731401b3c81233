#pragma once

// How each kind of object is put together from its points and attributes.

#include <optional>
#include <string>
#include <vector>

#include "annotations/overlay/overlay_manager.h"

namespace odentra {

/// What a creator can be asked for. Unlike `DrawingType` it has no tracing forms, which are chosen
/// by `Creation::params`. The numbers are those of the record types, but for the four-point angle.
enum class ObjectKind : int32_t {
    Rectangle = 1,
    Ellipse = 2,
    Segment = 3,
    Arrow = 4,
    Implant = 5,
    Text = 6,
    FreeHand = 7,
    Angle = 8,
    Circle = 9,
    Polyline = 10,
    Perpendicular = 11,
    Point = 12,
    MeasuredLine = 13,
    Spline = 14,
    MeasuredPolyline = 21,
    FourPointAngle = 29,
};

enum class LineKind : int32_t { Plain = 0, Axis = 1, Plane = 2, Line = 3 };

/// The attributes of an object of a cephalometric tracing.
struct SGraphicParams {
    std::string label;
    Colour colour = MakeColour(255, 128, 64);
    int width = 2;
    bool visible = true;
    bool landmark = true;
    LineKind lineKind = LineKind::Plain;
    bool drawLine1 = true;
    bool drawLine2 = true;
    bool supplementMode = false;

    void Reset() { *this = {}; }
};

/// What a new object is made from.
struct Creation {
    Coordinates coordinates = Coordinates::Image;
    CTopList points;
    /// In place of `points`: a point's position; a circle's centre and a point of its rim; a line's
    /// last and first point, in this order.
    Point firstPoint;
    Point secondPoint;
    /// Where the object draws itself and measures text; the window when null.
    DeviceContext* dc = nullptr;
    bool noUndo = false;
    /// Makes the object part of a tracing.
    std::optional<SGraphicParams> params;
    /// Gives the tracing's number and the values that only one kind has: an implant's size, a text,
    /// a spline's tags.
    SDrawingRecord details;
};

/// What the overlay contributes to a new object.
struct CreationSetting {
    Size imageSize;
    PixelSize pixelSize;
    int32_t hollow = 0;
    TextMetrics textMetrics;
    /// For texts.
    Font font;
};

/// An object that waits for its id, pen, rectangles and these points.
struct Unplaced {
    ObjectPtr object;
    CTopList points;
};

enum class FirstDrawing { Never, UnlessPrinting, Always };

struct Creator {
    ObjectKind kind;
    /// The record type whose id counter numbers the objects.
    DrawingType counter;
    /// The least number of `Creation::points`.
    std::size_t minPoints;
    FirstDrawing firstDrawing;
    Unplaced (*make)(const Creation&, const CreationSetting&);
};

/// Null for a number that is no kind.
const Creator* FindCreator(ObjectKind kind);

}  // namespace odentra
