/*
 * Builds a fixed list of drawings for each of four sample scenes. Positions are in millimetres on
 * the scene, and Sheet turns them into whole pixels with the picture's pixel size, so the drawings
 * still fit when a scene has another resolution. What a type needs beyond its points is set on the
 * record that Add returns.
 */
#include "annotations.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"

namespace odentra::samples {
namespace {

using enum DrawingType;

// Measurements are labelled in the complement of their colour, so these are light in both.
constexpr uint32_t kYellow = 0x40E0FF;
constexpr uint32_t kBlue = 0xFF6010;
constexpr uint32_t kGreen = 0x60E060;
constexpr uint32_t kRed = 0x3020F0;

// Collects records, given in millimetres and in drawing order.
class Sheet {
public:
    explicit Sheet(const Picture& picture)
        : list_{picture.width, picture.height, {}}, pixelSize_{picture.pixelSize} {}

    // The reference lasts until the next record is added.
    SDrawingRecord& Add(DrawingType type, uint32_t colour, const Spots& spots,
                        std::string_view label = {}) {
        // Added before the id is made, so the size counts this record and the numbers start at 1.
        SDrawingRecord& record = list_.records.emplace_back();
        record.type = type;
        record.id = MakeDrawingId(type, static_cast<int32_t>(list_.records.size()));
        record.penWidth = 2;
        record.colour = colour;
        record.hollow = 1;
        record.visible = true;
        record.label = label;
        for (const Spot spot : spots) record.points.push_back({Pixels(spot.x), Pixels(spot.y)});
        // Spots are passed in drawing order but stored last first, except for these two types.
        if (type != Arrow && type != Ellipse) std::ranges::reverse(record.points);
        if (type == Spline) {
            // Five spots get the tags 5, 4, 3, 2, 1, so after the reversal a tag still tells the
            // place at which its spot was given.
            for (auto tag = static_cast<int32_t>(spots.size()); tag > 0; --tag) {
                record.tags.push_back(tag);
            }
            record.tagNames.resize(spots.size());
        }
        return record;
    }

    double Pixels(double millimetres) const { return std::round(millimetres / pixelSize_); }
    const SDrawingList& List() const { return list_; }

private:
    SDrawingList list_;
    double pixelSize_;
};

}  // namespace

SDrawingList AnnotatePeriapical(const Picture& picture) {
    Sheet sheet{picture};
    sheet.Add(MeasuredPolyline, kBlue,
              {{10.2, 9.9}, {10.4, 20.8}, {11.9, 30}});  // stored, not drawn
    sheet.Add(MeasuredLine, kBlue, {{3.2, 9.7}, {5.3, 31.6}});
    // Add converts points alone, so the radius has to pass through Pixels here.
    sheet.Add(Circle, kRed, {{12.6, 31.6}}).radius = sheet.Pixels(2.2);
    sheet.Add(Rectangle, kYellow, {{19.8, 8}, {27, 13.4}});
    sheet.Add(Text, kYellow, {{23.4, 7}}).text = "Filling 37";
    sheet.Add(Angle, kBlue, {{28.5, 14.6}, {24.6, 27}, {23.6, 15.4}});
    return sheet.List();
}

SDrawingList AnnotatePanoramic(const Picture& picture) {
    Sheet sheet{picture};
    SDrawingRecord& implant = sheet.Add(Implant, kYellow, {{87, 90}});
    implant.hollow = 0;
    // Unlike the circle's radius, these sizes go in as they are and not through Pixels.
    implant.implantWidth = 4.1;
    implant.implantLength = 11.5;
    implant.implantAngle = -0.2;
    sheet.Add(Text, kYellow, {{72, 122}}).text = "Implant 46";
    sheet.Add(Spline, kGreen, {{35, 55}, {43, 78}, {60, 97}, {82, 107}, {100, 107}});
    sheet.Add(MeasuredLine, kBlue, {{149.2, 45.5}, {148.3, 75.5}});
    sheet.Add(Ellipse, kRed, {{170, 92}, {183, 101}});
    sheet.Add(Arrow, kRed, {{192, 113}, {182, 101}});
    return sheet.List();
}

SDrawingList AnnotateCephalometric(const Picture& picture) {
    // Spots that several drawings share are defined once: moving kGonion moves both the basal
    // angle and the ramus line.
    constexpr Spot kSella{100, 98};
    constexpr Spot kNasion{164, 91};
    constexpr Spot kPointA{165, 151};
    constexpr Spot kGonion{92, 186};
    constexpr Spot kMenton{155, 217};

    Sheet sheet{picture};
    sheet.Add(Point, kRed, {kSella}, "S").landmark = true;
    sheet.Add(Point, kRed, {kNasion}, "N").landmark = true;
    sheet.Add(Point, kRed, {kPointA}, "A").landmark = true;
    // SNA is measured at Nasion, which is given last and so stored first.
    sheet.Add(Angle, kBlue, {kSella, kPointA, kNasion}, "SNA");
    sheet.Add(CephPlane, kYellow, {{74, 118}, {155, 120}}, "Frankfort plane");
    sheet.Add(CephAxis, kGreen, {{170, 177}, {160, 154}}, "Upper incisor");
    sheet.Add(CephLine, kGreen, {{191, 132}, {174, 210}}, "Aesthetic line");
    sheet.Add(CephFourPointAngle, kBlue, {{115, 145}, {168, 145}, kGonion, kMenton}, "Basal angle");
    // The second spot lies on the Frankfort plane extended past {155, 120}: 10.2 mm further at a
    // slope of 2 in 81 gives a y of 120.25.
    sheet.Add(CephPerpendicular, kBlue, {{163, 209}, {165.2, 120.3}}, "Chin height").refKind =
        ReferenceKind::CephPlane;
    sheet.Add(MeasuredLine, kBlue, {{87, 123}, kGonion}, "Ramus height");
    sheet.Add(Spline, kYellow, {{179, 154}, {182, 166}, {176, 174}, {180, 181}, {172, 194}},
              "Lips");
    return sheet.List();
}

SDrawingList AnnotatePhotograph(const Picture& picture) {
    Sheet sheet{picture};
    sheet.Add(Segment, kGreen, {{25.6, 6}, {25.6, 33}});
    sheet.Add(MeasuredLine, kBlue, {{25.6, 21}, {34.2, 21}});
    // The foot {29.9, 21} is the middle of the measured line above.
    sheet.Add(Perpendicular, kBlue, {{29.9, 10.6}, {29.9, 21}}).refKind =
        ReferenceKind::MeasuredLine;
    // Curve turns the five spots into 33 points.
    sheet.Add(FreeHand, kYellow, Curve({{17.2, 14}, {19, 10.6}, {21.5, 9.8}, {24, 11}, {25, 14}}));
    sheet.Add(Polyline, kGreen, {{8, 11}, {13.8, 10.4}, {21.3, 8.6}});
    sheet.Add(FourPointAngle, kBlue, {{39, 22}, {36, 32}, {44.5, 21}, {46, 31}});
    sheet.Add(Point, kYellow, {{13.8, 16}});
    return sheet.List();
}

}  // namespace odentra::samples
