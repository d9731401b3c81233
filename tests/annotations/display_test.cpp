/*
 * Tests how annotations are drawn and measured, by running MOX_DisplayAnnotations on a
 * RecordingContext and comparing the primitives it has recorded. Drawn wraps records in a
 * radiograph and passes it to Shown, which also checks that the call succeeds and leaves the
 * context in its default state. The Display tests look at figures, pens, text and position, the
 * Measurement tests at labels. Expected coordinates depend on the display rectangle, and several
 * tests double it to bring out the scaling.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "annotations/display_annotations.h"
#include "annotations/scene.h"
#include "records/image_record.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = Primitive::Kind;
using Type = DrawingType;

// At this size a stored coordinate is also the display coordinate; at 1000 by 800 it doubles.
constexpr Rect kFullSize{0, 0, 500, 400};
constexpr Colour kRed = MakeColour(255, 0, 0);

// The sensor type matters, because labels of a camera image ignore the pixel sizes.
SMOXImage Radiograph(SDrawingList list, double pixelX = 0.1, double pixelY = 0.1) {
    SMOXImage record;
    record.imageType = ImageType::Sensor;
    record.measurePixelSizeX = pixelX;
    record.measurePixelSizeY = pixelY;
    record.annotations = std::move(list);
    return record;
}

std::unique_ptr<RecordingContext> Shown(const SMOXImage& record, const Rect& rect = kFullSize) {
    auto dc = std::make_unique<RecordingContext>();
    EXPECT_TRUE(MOX_DisplayAnnotations(record, *dc, rect));
    // A figure that leaves its own pen, font or colour selected fails here.
    EXPECT_EQ(dc->State(), DrawingState{});
    return dc;
}

std::vector<Primitive> Drawn(std::vector<SDrawingRecord> records, const Rect& rect = kFullSize) {
    return Shown(Radiograph(Drawings(std::move(records))), rect)->Primitives();
}

// One letter for each call, in the order of Primitive::Kind.
std::string Letters(const std::vector<Primitive>& primitives) {
    std::string letters;
    for (const Primitive& primitive : primitives)
        letters += "LREPAFT"[static_cast<int>(primitive.kind)];
    return letters;
}

// The first two rectangles have no area. The other two have one, but end at 0 on the right or at
// the bottom, and so lie wholly outside the positive range.
TEST(Display, RefusesAnEmptyOrOutlyingRectangle) {
    const SMOXImage record = Radiograph(EveryDrawing());
    for (const Rect& rect : {Rect{}, Rect{5, 0, 5, 9}, Rect{-9, 0, 0, 9}, Rect{0, -9, 9, 0}}) {
        RecordingContext dc;
        EXPECT_FALSE(MOX_DisplayAnnotations(record, dc, rect));
        EXPECT_THAT(dc.Primitives(), IsEmpty());
    }
}

// Draws each record alone and then all together. The whole must equal the single results joined in
// order, so no record may alter or swallow another's figure. In the letters, LLAT is two lines, an
// arc and a text.
TEST(Display, EachTypeDrawsItsFigureOnce) {
    const std::vector<std::string> expected{"R",
                                            "E",
                                            "L",
                                            "LLL",
                                            "PL",
                                            "T",
                                            "LLLL",
                                            "LLAT",
                                            "EET",
                                            "LL",
                                            "LL",
                                            "LT",
                                            std::string(30, 'L'),
                                            "L",
                                            "L",
                                            "L",
                                            "LLLLAT",
                                            "LLLL",
                                            "",
                                            "L",
                                            "LL",
                                            "L",
                                            "EE",
                                            "LL",
                                            std::string(20, 'L'),
                                            "LLL",
                                            "LLL"};
    const SDrawingList all = EveryDrawing();
    ASSERT_EQ(all.records.size(), expected.size());
    std::string whole;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Letters(Drawn({all.records[i]})), expected[i]) << "record " << i;
        whole += expected[i];
    }
    EXPECT_EQ(Letters(Drawn(all.records)), whole);
}

TEST(Display, TracingTypesNeedALabelAndObeyTheirVisibility) {
    for (const Type type :
         {Type::CephLine, Type::CephAxis, Type::CephPlane, Type::CephPerpendicular}) {
        // A label of blanks and tabs counts as none.
        EXPECT_THAT(Drawn({Drawing(type, {{1, 1}, {50, 50}}, " \t")}), IsEmpty());
    }
    for (SDrawingRecord record : EveryDrawing().records) {
        // Switching visible off hides labelled records, and a Perpendicular even without a label.
        // The others must be drawn exactly as before.
        const bool hides = !record.label.empty() || record.type == Type::Perpendicular;
        const std::string shown = Letters(Drawn({record}));
        record.visible = false;
        EXPECT_EQ(Letters(Drawn({record})), hides ? "" : shown) << static_cast<int>(record.type);
    }
}

TEST(Display, ShapesLieWhereTheirRecordsSay) {
    // Corners stored in reverse are put in order, and the right and bottom edges lie 2 beyond the
    // stored 80 and 70. The ellipse below keeps its box unchanged.
    EXPECT_EQ(Drawn({Drawing(Type::Rectangle, {{80, 70}, {20, 10}})})[0].box,
              (Rect{20, 10, 82, 72}));
    EXPECT_EQ(Drawn({Drawing(Type::Ellipse, {{90, 45}, {111, 56}})})[0].box,
              (Rect{90, 45, 111, 56}));
    // At 0.1 a pixel, 4 by 10 becomes 40 by 100 pixels around (100, 100): x from 80 to 120 and y
    // from 50 to 150, with 10 cut off the lower corners.
    EXPECT_THAT(Drawn({ImplantDrawing({100, 100}, 4, 10)})[0].points,
                ElementsAre(Point{80, 50}, Point{120, 50}, Point{120, 140}, Point{110, 150},
                            Point{90, 150}, Point{80, 140}));

    // The barbs are 900 / 80 = 11 long, at 30 degrees to the shaft.
    const auto arrow = Drawn({Drawing(Type::Arrow, {{10, 50}, {100, 50}})});
    // From (100, 50) the barbs reach 9.5 back and 5.5 aside, to (90.5, 44.5) and (90.5, 55.5),
    // which are cut to whole pixels. The strokes themselves end one pixel further on, at 101.
    EXPECT_THAT(arrow[0].points, ElementsAre(Point{10, 50}, Point{101, 50}));
    EXPECT_THAT(arrow[1].points, ElementsAre(Point{90, 44}, Point{101, 50}));
    EXPECT_THAT(arrow[2].points, ElementsAre(Point{90, 55}, Point{101, 50}));

    const auto cross = Drawn({Drawing(Type::Point, {{50, 60}})}, {0, 0, 1000, 800});
    // The centre (50, 60) doubles to (100, 120), the middle of this stroke.
    EXPECT_THAT(cross[0].points, ElementsAre(Point{100, 100}, Point{100, 140}));

    // The diagonal (57, -57) from the foot is halved three times.
    const auto marker =
        Drawn({PerpendicularDrawing({180, 100}, {100, 100}, ReferenceKind::None, 0)});
    // The diagonal is about 81 long, then 40, 20 and 10; the third halving is the first to bring
    // it under 15.
    EXPECT_THAT(marker[1].points, ElementsAre(Point{99, 93}, Point{107, 92}));
    EXPECT_THAT(marker[2].points, ElementsAre(Point{107, 92}, Point{107, 100}));
}

TEST(Display, ARightAngleMarkKeepsTheDirectionOfItsFirstBox) {
    struct Case {
        // The foot comes first here, whereas PerpendicularDrawing takes the end first.
        DrawingPoint foot;
        DrawingPoint end;
        Point outer;
        Point corner;
        Point inner;
    };
    // Worked by hand: D on the bisector, its box halved towards the foot while its diagonal is
    // over 15, at most four times, then the square on the diagonal from the foot to the corner.
    const std::vector<Case> cases{
        // D = (494, 290) is one row below the foot; the halved boxes stay one row thin.
        {{367, 289}, {456, 379}, {374, 282}, {382, 289}, {374, 297}},
        // D = (171, 100) on the foot's row: the box is six pixels thick.
        {{100, 100}, {150, 150}, {104, 96}, {108, 100}, {104, 104}},
        // The thickness counts: 14 by 6 has a diagonal over 15.
        {{100, 100}, {110, 110}, {103, 97}, {107, 100}, {103, 104}},
        // After four halvings a long line keeps a larger mark; centres truncate toward zero.
        {{10, 10}, {490, 390}, {26, -12}, {48, 5}, {31, 26}},
    };
    for (const Case& each : cases) {
        const auto drawn =
            Drawn({PerpendicularDrawing(each.end, each.foot, ReferenceKind::None, 0)});
        ASSERT_EQ(drawn.size(), 3U);
        // Primitive 0 is the line itself. In the second case the diagonal from (100, 100) to (108,
        // 100) has its centre at (104, 100), so the square's other corners are (104, 96) and (104,
        // 104).
        EXPECT_THAT(drawn[1].points, ElementsAre(each.outer, each.corner)) << each.foot.x;
        EXPECT_THAT(drawn[2].points, ElementsAre(each.corner, each.inner)) << each.foot.x;
    }
}

TEST(Display, AnArcRunsInsideItsAngleInTheContextsOwnPen) {
    const DrawingPoint right{200, 100};
    const DrawingPoint up{100, 40};
    // Whichever arm is stored first, the arc must run from the right arm to the upper one; the
    // other way it would go round the outside of the angle.
    for (const auto& [a, b] : {std::pair{right, up}, std::pair{up, right}}) {
        const auto drawn = Drawn({Drawing(Type::Angle, {a, b, {100, 100}})});
        EXPECT_EQ(drawn[2].box, (Rect{70, 70, 130, 130}));
        EXPECT_THAT(drawn[2].points, ElementsAre(Point{200, 100}, Point{100, 40}));
        EXPECT_EQ(drawn[2].state.pen, Pen{});
        // Centred 15 pixels up the bisector, at (111, 89).
        EXPECT_THAT(drawn[3].points, ElementsAre(Point{103, 81}));
        EXPECT_EQ(drawn[3].state.textColour, MakeColour(0, 255, 255));
    }
}

TEST(Display, PenWidthsBeyondTenFollowTheDisplay) {
    // Widths of 10 and -10 come out as stored. Beyond them the display decides: at this size 11
    // gives 1 and 50 gives 3, while -50 gives 1 and not a negative width.
    for (const auto& [stored, drawn] :
         {std::pair{10, 10}, {-10, -10}, {11, 1}, {50, 3}, {-50, 1}}) {
        SDrawingRecord record = Drawing(Type::Segment, {{1, 1}, {9, 9}}, "SN");
        record.penWidth = static_cast<int16_t>(stored);
        EXPECT_EQ(Drawn({record}, {0, 0, 1000, 800})[0].state.pen,
                  (Pen{PenStyle::Solid, drawn, kRed}));
    }
}

TEST(Display, RecordsThatShareAnIdTakeTheFirstOnesPen) {
    SDrawingList list = Drawings(std::vector(2, Drawing(Type::Segment, {{1, 1}, {9, 9}})));
    list.records[1].id = list.records[0].id;
    list.records[1].colour = kWhite;
    // The second record is white, but its line comes out red because it carries the first one's
    // id.
    EXPECT_EQ(Shown(Radiograph(list))->Primitives().at(1).state.pen.colour, kRed);
}

TEST(Display, TextEndsAtItsAnchorUnlessMirrored) {
    struct Case {
        bool mirrored;
        bool vertical;
        Point position;
    };
    // The font is 36 high, and five characters are 90 long.
    for (const Case& each : {Case{false, false, {110, 82}}, Case{true, false, {200, 82}},
                             Case{false, true, {182, 190}}, Case{true, true, {182, 100}}}) {
        SDrawingRecord record = TextDrawing({100, 50}, "Apex!");
        record.textMirrored = each.mirrored;
        record.textVertical = each.vertical;
        const Primitive text = Drawn({record}, {0, 0, 1000, 800}).at(0);
        // The anchor doubles to (200, 100). Level text starts at 200 - 90 = 110, and half the font
        // height above, at 82. Vertical text starts at 100 + 90 = 190 and 18 to the left, at 182.
        // Mirrored text starts at the anchor instead of ending there.
        EXPECT_THAT(text.points, ElementsAre(each.position));
        EXPECT_EQ(text.state.font, (Font{"Arial", -36, 500, each.vertical ? 900 : 0}));
        EXPECT_EQ(text.state.textColour, kRed);
    }
}

TEST(Display, AnotherOriginOnlyShiftsThePicture) {
    const Point shift{20, 30};
    const auto atOrigin = Drawn(EveryDrawing().records);
    const auto shifted = Drawn(EveryDrawing().records, kFullSize.Translated(shift));
    ASSERT_EQ(Letters(shifted), Letters(atOrigin));
    for (size_t i = 0; i < atOrigin.size(); ++i) {
        Primitive expected = atOrigin[i];
        // Primitives without a box hold an empty one, which must stay as it is to compare equal.
        if (!expected.box.IsEmpty()) expected.box = expected.box.Translated(shift);
        for (Point& point : expected.points) point = point + shift;
        EXPECT_EQ(shifted[i].box, expected.box) << i;
        EXPECT_EQ(shifted[i].points, expected.points) << i;
        EXPECT_EQ(shifted[i].text, expected.text) << i;
    }
}

TEST(Measurement, LabelsFollowThePixelSize) {
    struct Case {
        SDrawingRecord record;
        double pixelX;
        double pixelY;
        const char* label;
    };
    const SDrawingRecord line = Drawing(Type::MeasuredLine, {{0, 0}, {3, 4}});
    SDrawingRecord metricCircle = CircleDrawing({50, 50}, 2.5);
    metricCircle.radiusInMillimetres = true;
    // For the line (3, 4), sizes of 0.5 and 1.0 give (1.5, 4) and so 4.3; a size of 0 or NaN
    // leaves the length in pixels, 5.0. A circle shows its diameter by the X size alone, 2 * 20 *
    // 0.1 = 4.0, and a radius in millimetres is only doubled. The first angle has its vertex at
    // (0, 0) and arms (1, 0) and (1, 2), which is 63 degrees.
    const std::vector<Case> cases{
        {line, 0.5, 0.5, "2.5"},
        {line, 0.5, 1.0, "4.3"},
        {line, 0, 0.5, "5.0"},
        {line, std::numeric_limits<double>::quiet_NaN(), 0.5, "5.0"},
        {CircleDrawing({50, 50}, 20), 0.1, 0.7, "4.0"},
        {metricCircle, 0.125, 0.125, "5.0"},
        {Drawing(Type::Angle, {{10, 0}, {10, 10}, {0, 0}}), 0.1, 0.2, "63"},
        {Drawing(Type::Angle, {{1, 5}, {2, 10}, {0, 0}}), 1, 1, "0"},
        {Drawing(Type::Angle, {{0, 5}, {20, 5}, {10, 5}}), 1, 1, "180"},
        // The four-point angle ignores the pixel size, and rounds 26.57 down.
        {Drawing(Type::FourPointAngle, {{20, 10}, {40, 10}, {20, 20}, {40, 40}}), 0.1, 0.2, "45"},
        {Drawing(Type::FourPointAngle, {{20, 10}, {40, 10}, {30, 20}, {50, 30}}), 1, 1, "26"},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(Shown(Radiograph(Drawings({each.record}), each.pixelX, each.pixelY))->Texts(),
                    ElementsAre(each.label));
    }

    SMOXImage photograph = Radiograph(Drawings({line}));
    photograph.imageType = ImageType::Camera;
    // A camera image keeps to pixels, although a size of 0.1 is given.
    EXPECT_THAT(Shown(photograph)->Texts(), ElementsAre("5.0"));
}

TEST(Measurement, SurvivesMirroringTurningAndAnyDisplaySize) {
    SMOXImage record = Radiograph(
        Drawings({Drawing(Type::MeasuredLine, {{100, 100}, {130, 120}}),
                  Drawing(Type::Angle, {{210, 200}, {210, 210}, {200, 200}}),
                  CircleDrawing({300, 100}, 20), ImplantDrawing({100, 250}, 4, 10, 0.3)}),
        0.1, 0.2);
    CDrawingStore store;
    store.SetDrawings(record.annotations);
    // Steps 0 to 3 show the four quarter turns, and steps 4 to 7 the same four after mirroring.
    // The labels must not change: the line stays (30 * 0.1, 20 * 0.2) = (3, 4), hence 5.0.
    for (int step = 0; step < 8; ++step) {
        for (const double zoom : {0.37, 1.0, 3.0}) {
            const Rect display{0, 0, Round(store.width * zoom), Round(store.height * zoom)};
            const auto dc = Shown(record, display);
            EXPECT_THAT(dc->Texts(), ElementsAre("5.0", "63", "4.0")) << step << " at " << zoom;
            const CTopList outline = dc->OfKind(Kind::Polygon).at(0).points;
            // The two sides follow the zoom only, with 2 pixels allowed for rounded corners.
            EXPECT_NEAR(Distance(outline[0], outline[1]), 40 * zoom, 2) << step;
            EXPECT_NEAR(Distance(outline[1], outline[2]), 40 * zoom, 2) << step;
        }
        if (step == 3) store.MirrorDrawings();
        // The turned picture is as wide as this one was high, hence the exchanged arguments.
        store.RotateDrawings(store.height, store.width, kQuarterTurn);
        store.GetDrawings(record.annotations);
        std::swap(record.measurePixelSizeX, record.measurePixelSizeY);
        // A circle is measured by one of the two sizes only, so the record must tell that they
        // have changed places: with 0.2 instead of 0.1 the label would be 8.0.
        record.pixelSizesExchanged = !record.pixelSizesExchanged;
    }
}

TEST(Display, ARecordThatMakesNoSenseLeavesTheOthersAlone) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const SDrawingRecord sound = Drawing(Type::MeasuredLine, {{0, 0}, {30, 40}});
    // These have too few points, a value that is not finite, no text or no known type. Type 29
    // gets four points, so that a lack of points cannot be what rules it out. Each stands before
    // the sound record, which must still draw its line and label.
    for (const SDrawingRecord& senseless :
         {Drawing(Type::Angle, {{1, 1}, {5, 5}}),
          Drawing(Type::FourPointAngle, {{1, 1}, {2, 9}, {5, 5}}), Drawing(Type::Rectangle, {}),
          Drawing(Type::Perpendicular, {}), Drawing(Type::Segment, {{1, kNaN}, {5, 5}}),
          CircleDrawing({5, 5}, kInfinity), ImplantDrawing({5, 5}, 4, 10, kNaN),
          TextDrawing({5, 5}, ""), Drawing(Type::None, {{1, 1}}),
          Drawing(static_cast<Type>(29), {{1, 1}, {2, 9}, {5, 5}, {9, 1}})}) {
        EXPECT_EQ(Letters(Drawn({senseless, sound})), "LT") << static_cast<int>(senseless.type);
    }
    // A list of zero width draws nothing, not even a sound record, yet the call still succeeds, as
    // Shown checks.
    EXPECT_THAT(Shown(Radiograph(Drawings({sound}, 0, 400)))->Primitives(), IsEmpty());
}

}  // namespace
}  // namespace odentra::test
