/*
 * Makes drawing records for tests. One base function fills the common fields and puts the points
 * in stored order, and the builders for particular shapes add their own fields to its result. The
 * records are then gathered into a list, which gives them their ids, so whatever an id depends on
 * must be settled before that. The full sample list is built along the same path.
 */
#include "support/drawing_records.h"

#include <algorithm>
#include <utility>

namespace odentra::test {

using Type = DrawingType;

SDrawingRecord Drawing(Type type, std::vector<DrawingPoint> points, std::string_view label) {
    // Points are stored last first, except for an arrow. A segment given as (190, 20), (240, 70)
    // is stored starting with (240, 70).
    if (type != Type::Arrow) std::reverse(points.begin(), points.end());
    // Red is in the lowest byte of the colour.
    return {.type = type,
            .penWidth = 1,
            .colour = 0x0000FF,
            .hollow = 1,
            .points = std::move(points),
            .label = label,
            .visible = true};
}

SDrawingRecord CircleDrawing(DrawingPoint centre, double radius) {
    SDrawingRecord record = Drawing(Type::Circle, {centre});
    record.radius = radius;
    return record;
}

SDrawingRecord ImplantDrawing(DrawingPoint centre, double width, double length, double angle) {
    SDrawingRecord record = Drawing(Type::Implant, {centre});
    record.implantWidth = width;
    record.implantLength = length;
    record.implantAngle = angle;
    return record;
}

SDrawingRecord TextDrawing(DrawingPoint anchor, std::string_view text) {
    SDrawingRecord record = Drawing(Type::Text, {anchor});
    record.text = text;
    return record;
}

SDrawingRecord PerpendicularDrawing(DrawingPoint end, DrawingPoint foot, ReferenceKind kind,
                                    int index) {
    // The reversal in `Drawing` puts the foot first in the record.
    SDrawingRecord record = Drawing(Type::Perpendicular, {end, foot});
    record.refKind = kind;
    record.refIndex = index;
    return record;
}

SDrawingList Drawings(std::vector<SDrawingRecord> records, int width, int height) {
    int32_t serial = 0;
    // The serial runs through the whole list and doesn't restart for each type. The id is also
    // made from the type, so changing a type or the order later would leave stale ids.
    for (SDrawingRecord& record : records) record.id = MakeDrawingId(record.type, serial++);
    return {width, height, std::move(records)};
}

SDrawingList EveryDrawing() {
    SDrawingRecord tracedCircle = CircleDrawing({260, 350}, 25);
    tracedCircle.label = "Condyle";
    SDrawingRecord spline = Drawing(Type::Spline, {{20, 270}, {50, 230}, {80, 280}, {110, 235}});
    // Set after `Drawing` has reversed the points, so they must be in stored order: tag 4 stands
    // beside (110, 235), the point given last. There is one tag and one name per point.
    spline.tags = {4, 3, 2, 1};
    spline.tagNames.resize(4);
    SDrawingRecord profile = Drawing(Type::Spline, {{420, 380}, {450, 330}, {480, 380}}, "Profile");
    // Tags out of sequence, with the middle name empty.
    profile.tags = {1, 3, 2};
    profile.tagNames = {"Pog", "", "N"};
    SDrawingRecord landmark = Drawing(Type::Point, {{30, 350}}, "Sella");
    landmark.landmark = true;
    landmark.tracingId = 7;
    landmark.tracingAttribute = 3;
    SDrawingRecord onPlane =
        PerpendicularDrawing({360, 235}, {360, 280}, ReferenceKind::CephPlane, 0);
    // Retyped before `Drawings` derives the id from the type. The plane it refers to runs along y
    // = 280 from x = 330 to 390, so the foot (360, 280) lies on it.
    onPlane.type = Type::CephPerpendicular;
    onPlane.label = "Height";

    // The order matters to the two perpendiculars. Their index 0 counts within the reference kind,
    // not the list, whose record 0 is a rectangle. The first measured line runs along y = 190 from
    // x = 380 to 490 and holds the foot (400, 190); putting "Wits" before it would break that.
    return Drawings({
        Drawing(Type::Rectangle, {{80, 70}, {20, 20}}),
        Drawing(Type::Ellipse, {{171, 71}, {100, 20}}),
        Drawing(Type::Segment, {{190, 20}, {240, 70}}),
        Drawing(Type::Arrow, {{260, 70}, {310, 20}}),
        ImplantDrawing({360, 55}, 3, 8, 0.4),
        TextDrawing({485, 45}, "Caries \xE9"),
        Drawing(Type::FreeHand, {{20, 140}, {30, 120}, {45, 160}, {60, 125}, {75, 150}}),
        Drawing(Type::Angle, {{190, 190}, {160, 110}, {100, 190}}),
        CircleDrawing({245, 150}, 35),
        Drawing(Type::Polyline, {{295, 180}, {310, 120}, {330, 170}}),
        Drawing(Type::Point, {{360, 140}}),
        Drawing(Type::MeasuredLine, {{380, 190}, {490, 190}}),
        spline,
        Drawing(Type::CephLine, {{130, 230}, {170, 280}}, "SN"),
        Drawing(Type::CephAxis, {{210, 230}, {180, 280}}, "Y axis"),
        Drawing(Type::CephPlane, {{330, 280}, {390, 280}}, "Occlusal"),
        Drawing(Type::FourPointAngle, {{430, 290}, {495, 290}, {420, 270}, {470, 220}}),
        Drawing(Type::CephFourPointAngle, {{320, 380}, {380, 380}, {315, 365}, {355, 325}}, "ANB"),
        Drawing(Type::MeasuredPolyline, {{230, 230}, {260, 280}, {290, 230}}),
        Drawing(Type::Segment, {{60, 330}, {90, 380}}, "NA"),
        Drawing(Type::Angle, {{160, 380}, {140, 330}, {105, 380}}, "SNA"),
        Drawing(Type::MeasuredLine, {{170, 330}, {215, 380}}, "Wits"),
        tracedCircle,
        landmark,
        profile,
        PerpendicularDrawing({400, 110}, {400, 190}, ReferenceKind::MeasuredLine, 0),
        onPlane,
    });
}

}  // namespace odentra::test
