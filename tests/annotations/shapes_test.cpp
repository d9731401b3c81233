/*
 * Checks how shapes are measured, loaded, hit, copied, painted and exported, mostly against exact
 * pixel values. Records go into a Scene, which loads and paints them; the expectations then read
 * the overlay's objects, their exported records or what is left on the fake screen. At the Scene's
 * 0.1 mm a pixel, 50 image pixels read as 5.0 mm.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "annotations/scene.h"
#include "annotations/shapes/implant.h"
#include "annotations/shapes/text.h"
#include "annotations/shapes/tracing.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = DrawingType;

constexpr Rect kDisplay{0, 0, 500, 400};

SDrawingRecord Filled(SDrawingRecord record) {
    record.hollow = 0;
    return record;
}

TEST(PlaneGeometry, RotationRoundsUpwardsAlsoBelowZero) {
    EXPECT_EQ(RotatePoint({}, 90, {10, 0}), (Point{0, 10}));
    EXPECT_EQ(RotatePoint({}, 45, {10, 0}), (Point{7, 7}));
    // The exact result is -10. Adding a half and cutting off the fraction gives -9.5 and then -9.
    EXPECT_EQ(RotatePoint({}, 180, {10, 10}), (Point{-9, -9}));
}

TEST(PlaneGeometry, ProjectionIsWithinAPixelOfTheDotProducts) {
    const Point a{100, 90};
    for (const Point run : {Point{50, 0}, {0, 50}, {70, 20}, {-15, 80}, {33, -33}}) {
        for (const Point p : {Point{140, 60}, {100, 90}, {60, 130}, {171, 111}}) {
            // The foot lies this share of the run away from a. For run (50, 0) and p (140, 60) it
            // is 40 * 50 / 2500 = 0.8, so the foot is (140, 90).
            const double share =
                (1.0 * (p.x - a.x) * run.x + (p.y - a.y) * run.y) / (run.x * run.x + run.y * run.y);
            const Point foot = ProjectPointOnLine(a, a + run, p);
            EXPECT_NEAR(foot.x, a.x + share * run.x, 1);
            EXPECT_NEAR(foot.y, a.y + share * run.y, 1);
        }
    }
    // The exact foot is (2.5, 2.5), so halves go up. The next point lies before the start, where
    // the line still counts.
    EXPECT_EQ(ProjectPointOnLine({0, 0}, {10, 10}, {5, 0}), (Point{3, 3}));
    EXPECT_EQ(ProjectPointOnLine({0, 0}, {10, 10}, {-5, -5}), (Point{-5, -5}));
    EXPECT_EQ(COverlayMgnt::GetPerpendicularFoot({0, 1}, {5, 5}, {20, 9}), (Point{20, 5}));
}

TEST(Export, GivesEveryRecordBack) {
    const SDrawingList list = EveryDrawing();
    const std::vector<SDrawingRecord> exported = Scene(list, {20, 30, 353, 296}).Export();
    ASSERT_EQ(exported.size(), list.records.size());
    for (size_t i = 0; i < exported.size(); ++i) {
        SDrawingRecord expected = list.records[i];
        // Kept apart because a labelled segment has its expected type changed below, while the
        // later conditions need the loaded one. Export also drops a perpendicular's reference
        // kind, gives implants one fixed colour and keeps the hollow flag just for rectangles,
        // ellipses and circles.
        const Type type = expected.type;
        if (type == Type::Rectangle) expected.points.back() = {82, 72};
        if (type == Type::Segment && !expected.label.empty()) expected.type = Type::CephLine;
        if (type == Type::CephPerpendicular) expected.refKind = ReferenceKind::None;
        if (type == Type::Implant) expected.colour = MakeColour(128, 128, 0);
        if (type != Type::Rectangle && type != Type::Ellipse && type != Type::Circle)
            expected.hollow = 0;
        EXPECT_TRUE(exported[i] == expected) << "record " << i;
    }
}

TEST(Loading, APerpendicularStandsOnTheLineOfItsKindAndNumber) {
    const std::vector<DrawingPoint> points{{10, 10}, {90, 10}};
    const auto on = [](ReferenceKind kind, int index) {
        return PerpendicularDrawing({50, 50}, {50, 10}, kind, index);
    };
    // Perpendiculars are loaded behind the lines, so the four lines are objects 0 to 3 and the
    // perpendiculars 4 to 6. The locked line is not counted: measured line number 1 is object 2,
    // not object 1.
    const Scene scene(
        Drawings({on(ReferenceKind::MeasuredLine, 1), Drawing(Type::MeasuredLine, points),
                  Drawing(Type::MeasuredLine, points, "Locked"),
                  Drawing(Type::MeasuredLine, points), Drawing(Type::CephAxis, points, "Y"),
                  on(ReferenceKind::CephAxis, 0), on(ReferenceKind::MeasuredLine, 5)}));
    EXPECT_EQ(scene.Object<CGraphicOrthoLine>(4)->GetReference(), AsReference(scene.Object(2)));
    EXPECT_TRUE(scene.Object(4)->IsVisible());
    EXPECT_EQ(scene.Object<CGraphicOrthoLine>(5)->GetReference(), AsReference(scene.Object(3)));
    EXPECT_FALSE(scene.Object(5)->IsVisible());
    // No line has number 5, so the reference is null and the index becomes 2, the count of
    // unlocked measured lines.
    EXPECT_EQ(scene.Object<CGraphicOrthoLine>(6)->GetReference(), nullptr);
    EXPECT_EQ(scene.Object<CGraphicOrthoLine>(6)->GetReferenceIndex(), 2);
}

TEST(Loading, APendingMirroringMovesThePointsUnlessItIsKept) {
    // Mirrored in an image 500 wide, x = 100 becomes 400. With the flag kept, the point stays and
    // the mirroring remains pending in the store; the angle changes sign in both rounds.
    for (const bool keep : {false, true}) {
        CDrawingStore store;
        store.SetDrawings(Drawings({ImplantDrawing({100, 50}, 4, 10, 0.5)}));
        store.mirrorPending = true;
        CDrawOverlay overlay;
        overlay.Prepare(store,
                        {.imageSize = {500, 400}, .keepMirrorFlag = keep, .displayRect = kDisplay});
        const SDrawingRecord implant = overlay.GetObjects().at(0)->ExportRecord();
        EXPECT_EQ(implant.points.at(0).x, keep ? 100 : 400);
        EXPECT_EQ(implant.implantAngle, -0.5);
        EXPECT_EQ(store.mirrorPending, keep);
        EXPECT_EQ(overlay.GetDisplayRect(), kDisplay);
    }
}

TEST(Creating, IdsContinueAfterTheLoadedOnesAndDisplayPointsLoseTheOrigin) {
    SDrawingList list = Drawings({Drawing(Type::Polyline, {{1, 1}, {5, 5}})});
    list.records[0].id = MakeDrawingId(Type::Polyline, 41);
    Scene scene(list, {20, 30, 270, 230});
    const ObjectPtr polyline = scene.overlay.CreateFigure(
        ObjectKind::Polyline,
        {.coordinates = Coordinates::Display, .points = {{20, 30}, {70, 60}}});
    EXPECT_EQ(polyline->GetId(), MakeDrawingId(Type::Polyline, 42));
    // Display points lose the origin (20, 30) and are then doubled: (70, 60) becomes (50, 30) and
    // then (100, 60).
    EXPECT_THAT(polyline->GetImagePoints(), ElementsAre(Point{0, 0}, Point{100, 60}));

    const ObjectPtr circle = scene.overlay.CreateFigure(
        ObjectKind::Circle,
        {.coordinates = Coordinates::Display, .firstPoint = {120, 130}, .secondPoint = {125, 110}});
    // A radius of 40 image pixels, or 4 mm, gives the diameter 8.0. The exact distance between the
    // points, 41.2 pixels, would give 8.2.
    EXPECT_EQ(circle->GetMeasureText(), "8.0");
    EXPECT_DOUBLE_EQ(scene.overlay.GetImageDistance({0, 0}, {30, 40}), 10);
}

TEST(HitTest, FindsEachShapeWhereItIsDrawn) {
    struct Case {
        SDrawingRecord record;
        CTopList hits;
        CTopList misses;
    };
    // The corners run from bottom right to top left, so their order must not matter. Hollow, the
    // box is hit from x = 98 to 101 at its left edge; filled, it takes the inside and reaches out
    // to 96.
    const SDrawingRecord box = Drawing(Type::Rectangle, {{198, 198}, {100, 100}});
    // Hollow round shapes are also hit near their centre, as at (205, 155) here and (104, 104) in
    // the circle, but not halfway to the outline.
    const SDrawingRecord oval = Drawing(Type::Ellipse, {{100, 100}, {301, 201}});
    // A point is caught 7 pixels away but not 8. The implant of 4 by 10 mm covers 40 by 100 pixels
    // around its centre, so (76, 46) lies 4 pixels outside the corner (80, 50) and still hits. An
    // angle has its vertex in the third point, and the area between its arms does not count. The
    // text lies to the left of its anchor.
    const std::vector<Case> cases{
        {Drawing(Type::Segment, {{50, 10}, {50, 90}}), {{47, 50}, {52, 50}}, {{46, 50}, {50, 94}}},
        {Drawing(Type::Segment, {{10, 50}, {210, 56}}), {{60, 47}, {60, 59}}, {{60, 40}, {60, 70}}},
        {Drawing(Type::Segment, {{10, 300}, {300, 10}}),
         {{77, 233}, {230, 83}},
         {{77, 77}, {200, 150}}},
        {box, {{98, 150}, {101, 150}, {150, 201}}, {{97, 150}, {102, 150}, {150, 150}}},
        {Filled(box), {{96, 150}, {150, 150}}, {{95, 150}}},
        {oval, {{290, 150}, {205, 155}}, {{250, 150}, {320, 150}}},
        {Filled(oval), {{250, 150}}, {{320, 150}}},
        {Drawing(Type::Ellipse, {{100, 100}, {100, 201}}), {{100, 199}}, {{130, 150}}},
        {CircleDrawing({100, 100}, 50), {{133, 133}, {104, 104}}, {{120, 120}, {145, 145}}},
        {Drawing(Type::Angle, {{200, 100}, {100, 200}, {100, 100}}),
         {{150, 100}, {100, 150}},
         {{150, 150}}},
        {Drawing(Type::FourPointAngle, {{50, 10}, {90, 10}, {10, 50}, {10, 90}}),
         {{70, 10}, {10, 70}},
         {{50, 30}}},
        {Drawing(Type::Point, {{50, 50}}), {{43, 57}}, {{42, 50}}},
        {ImplantDrawing({100, 100}, 4, 10), {{100, 100}, {76, 46}}, {{70, 100}, {100, 160}}},
        {TextDrawing({100, 50}, "Apex"), {{70, 50}}, {{110, 50}, {70, 70}}},
        {Drawing(Type::Spline, {{10, 20}, {73, 141}, {190, 58}}), {{34, 86}}, {{100, 40}}},
    };
    for (const Case& each : cases) {
        const Scene scene(Drawings({each.record}));
        SCOPED_TRACE(static_cast<int>(each.record.type));
        for (const Point at : each.hits)
            EXPECT_TRUE(scene.overlay.ObjectAtPoint(at)) << at.x << ' ' << at.y;
        for (const Point at : each.misses)
            EXPECT_FALSE(scene.overlay.ObjectAtPoint(at)) << at.x << ' ' << at.y;
    }
}

TEST(Spline, SamplesTheCubicHermiteCurve) {
    // From scipy's CubicHermiteSpline with tangents of half the way between the neighbours.
    const CTopList expected{{10, 20},  {14, 28},   {18, 40},   {23, 54},   {28, 69},  {34, 86},
                            {41, 101}, {48, 116},  {56, 128},  {64, 137},  {73, 141}, {83, 141},
                            {95, 136}, {108, 128}, {122, 119}, {135, 107}, {149, 95}, {162, 83},
                            {173, 73}, {183, 64},  {190, 58}};
    // Ten steps a span make 21 points. An end stands in for its missing neighbour, so the tangent
    // at (10, 20) is half of (63, 121). Halfway along the first span x is 41.5 + 31.5 / 8 - 90 / 8
    // = 34.2, hence the sixth point, (34, 86).
    EXPECT_EQ(CGraphicSpline::SampleCurve({{10, 20}, {73, 141}, {190, 58}}), expected);
    EXPECT_THAT(CGraphicSpline::SampleCurve({{3, 4}}), ElementsAre(Point{3, 4}));
    EXPECT_THAT(CGraphicSpline::SampleCurve({}), IsEmpty());
}

TEST(Spline, TagsAndNamesStayWithTheirPoints) {
    SDrawingRecord record = Drawing(Type::Spline, {{10, 20}, {73, 141}, {190, 58}}, "lower_molar");
    record.tags = {1, 4, -1};
    record.tagNames = {"Apex", "Cusp"};
    const Scene scene(Drawings({record}));
    const auto spline = scene.Object<CGraphicSpline>(0);
    // The name is matched without regard to case. The first point moves, and the loaded spelling
    // "Apex" is kept.
    spline->SetNamedPoint({200, 70}, "APEX");
    spline->Refresh();

    const SDrawingRecord exported = spline->ExportRecord();
    EXPECT_EQ(exported.points.at(0), (DrawingPoint{200, 70}));
    // Tags 1, 4 and -1 come out as 1, 2 and 1, and an empty name fills the list up to the three
    // points.
    EXPECT_THAT(exported.tags, ElementsAre(1, 2, 1));
    EXPECT_THAT(exported.tagNames, ElementsAre("Apex", "Cusp", ""));
    EXPECT_EQ(spline->GetNamedPoints().find("Apex")->second, (Point{200, 70}));
    spline->ShowHandles(true);
    EXPECT_FALSE(spline->AreHandlesShown());
}

TEST(Copy, KeepsThePointOrderAndCanBeRescaled) {
    const Scene scene(EveryDrawing());
    // The numbers 3, 12 and 6 are positions in EveryDrawing, so reordering that list breaks this
    // test.
    CGraphicSegment arrow;
    arrow.CopySegment(*scene.Object<CGraphicSegment>(3));
    EXPECT_TRUE(arrow.IsArrow());
    EXPECT_TRUE(arrow.IsEqual(*scene.Object(3)));

    CGraphicSpline spline;
    spline.CopyFrom(*scene.Object(12));
    EXPECT_EQ(spline.GetCurve().back().display, (Point{20, 270}));

    CGraphicHandFreeLine stroke;
    stroke.CopyFrom(*scene.Object(6));
    stroke.SetRescale(true);
    stroke.MapToDisplay({5, 0, 255, 200});
    EXPECT_EQ(stroke.GetDisplayPoints().at(2), (Point{28, 80}));
}

TEST(Text, FontFollowsTheDisplayInWholeUnits) {
    CGraphicText text;
    text.SetFont({.height = -20});
    text.SetRects({0, 0, 1000, 600}, {1000, 600});
    text.SetPoints({{100, 50}}, {}, Coordinates::Image);
    // The display halves, so -20 becomes -10 and then, rounded upwards as in RotatePoint, -9.
    text.RescaleFont({0, 0, 500, 300});
    EXPECT_EQ(text.GetFont().height, -9);
}

TEST(FourPointAngle, ReportsTheSupplementWhereALineReachesTheCrossing) {
    const Scene scene(
        Drawings({Drawing(Type::FourPointAngle, {{0, 100}, {300, 100}, {120, 120}, {200, 200}}),
                  Drawing(Type::FourPointAngle, {{0, 10}, {300, 10}, {0, 20}, {300, 22}})}));
    // The second line, at 45 degrees, meets the first at (100, 100) when prolonged, between that
    // line's ends.
    const auto angle = scene.Object<CGraphic4PointAngle>(0);
    EXPECT_EQ(angle->GetMeasureValue(), 45);
    angle->SetSupplementMode(true);
    EXPECT_EQ(angle->GetMeasureText(), "135");
    // Nearly parallel lines have no label.
    EXPECT_THAT(scene.window.screen.Texts(), ElementsAre("45"));
}

TEST(Tracing, ADistanceDrawsItsProlongationDottedAndNeverALabel) {
    Scene scene(Drawings({Drawing(Type::MeasuredLine, {{100, 100}, {130, 140}}, "Wits")}));
    const auto distance = scene.Object<CGraphicLine>(0);
    distance->SetShowMeasure(true);
    distance->SetExtensionLength(-5, 0);
    distance->ChooseNearestEnd({160, 180});
    distance->ExtendToPoint({160, 180});
    scene.Repaint();

    // Exactly two primitives, the line and its prolongation, leave no room for a label even with
    // measuring switched on.
    const auto& drawn = scene.window.screen.Primitives();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_THAT(drawn[1].points, ElementsAre(Point{130, 140}, Point{161, 180}));
    EXPECT_EQ(drawn[1].state.pen.style, PenStyle::Dot);
    EXPECT_TRUE(distance->GetInvalidateRectFor(kDisplay).Contains({162, 182}));
    EXPECT_EQ(distance->GetMeasureText(), "5.0mm");
}

TEST(Implant, TurnsWithAHandleButNotWhenDraggedOutwards) {
    const Scene scene(Drawings({ImplantDrawing({100, 100}, 4, 10)}));
    const auto implant = scene.Object<CGraphicImplant>(0);
    // Both points lie in the direction (1, 5) from the centre, so the pull is purely outwards.
    implant->MoveHandle({101, 105}, {102, 110}, kDisplay, HandleSquare({101, 105}), nullptr);
    EXPECT_NEAR(implant->GetAngle(), 0, 1e-6);
    // A quarter turn from the right of the centre to below it, clockwise on a screen whose y runs
    // downwards, counts as negative.
    implant->MoveHandle({150, 100}, {100, 150}, kDisplay, HandleSquare({150, 100}), nullptr);
    EXPECT_NEAR(implant->GetAngle(), -std::numbers::pi / 2, 1e-6);
}

}  // namespace
}  // namespace odentra::test
