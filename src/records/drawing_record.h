#pragma once

// Annotations and measurements as they rest between the store and the graphic objects. These are
// plain values: a copy is a deep copy.

#include <cstdint>
#include <string>
#include <vector>

#include "records/fixed_text.h"

namespace odentra {

/// Files store these numbers.
enum class DrawingType : int32_t {
    None = 0,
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
    CephLine = 15,
    CephAxis = 16,
    CephPlane = 17,
    FourPointAngle = 18,
    CephFourPointAngle = 19,
    CephPerpendicular = 20,
    MeasuredPolyline = 21,
};

/// What a perpendicular line stands on.
enum class ReferenceKind : int32_t { None = 0, MeasuredLine = 1, CephPlane = 2, CephAxis = 3 };

/// A position in image pixels.
struct DrawingPoint {
    double x = 0;
    double y = 0;

    bool operator==(const DrawingPoint&) const = default;
};

/// The id of the `counter`-th object of a type.
constexpr int32_t MakeDrawingId(DrawingType type, int32_t counter) {
    return static_cast<int32_t>((static_cast<uint32_t>(type) << 16) +
                                static_cast<uint32_t>(counter));
}

struct SDrawingRecord {
    DrawingType type = DrawingType::None;
    int32_t id = 0;
    /// From -10 to 10 in pixels; above that in 1/16384 of the mean of display width and height.
    int16_t penWidth = 0;
    /// 0x00BBGGRR. Old files carry a flag in the top byte.
    uint32_t colour = 0;
    /// 1: outline only. Any other value fills rectangles and ellipses.
    int32_t hollow = 0;
    /// Last point first, except for an arrow.
    std::vector<DrawingPoint> points;
    /// Names an object of a cephalometric tracing; empty for plain objects.
    LongText label;
    bool visible = false;
    bool landmark = false;
    uint8_t tracingAttribute = 0;
    int32_t tracingId = 0;

    // Implant
    double implantWidth = 0;   ///< mm
    double implantLength = 0;  ///< mm
    double implantAngle = 0;   ///< radians, above -pi and up to pi

    // Text
    uint8_t textFlag = 0;
    std::string text;
    bool textMirrored = false;
    bool textVertical = false;

    // Circle
    double radius = 0;
    bool radiusInMillimetres = false;

    // Perpendicular lines
    /// The reference's position among the objects of its kind, from 0.
    int32_t refIndex = 0;
    ReferenceKind refKind = ReferenceKind::None;

    // Spline: one entry for each point
    std::vector<int32_t> tags;
    std::vector<LongText> tagNames;

    bool operator==(const SDrawingRecord&) const = default;
};

/// The annotations of one image, with the image size that their points refer to.
struct SDrawingList {
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    std::vector<SDrawingRecord> records;

    bool operator==(const SDrawingList&) const = default;
};

}  // namespace odentra
