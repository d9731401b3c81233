/*
 * Exercises the overlay's selection, dragging, turning, undo history and rubber-band drawing. Each
 * test builds its own Scene from drawing records, acts on the overlay directly or through
 * simulated mouse input, and then checks the objects, the exported or stored records, or the
 * primitives drawn. Scene::Object counts in the order of the records, while GetObjects lists the
 * newest object first. Undo history builds up within a test, so the order of the calls and the
 * number of Undo calls matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "annotations/scene.h"
#include "annotations/shapes/text.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Type = DrawingType;

// The two lines lie 200 pixels apart, so a band or a click can reach one without touching the
// other.
const SDrawingRecord kLine = Drawing(Type::MeasuredLine, {{100, 100}, {200, 100}});
const SDrawingRecord kOtherLine = Drawing(Type::MeasuredLine, {{100, 300}, {200, 300}});

// Creating the figure also adds an undo record, which the history tests count on. A caller that
// drops the returned pointer leaves the point to be kept alive by the overlay and its history.
ObjectPtr AddPoint(Scene& scene, Point at) {
    return scene.overlay.CreateFigure(ObjectKind::Point, {.firstPoint = at});
}

TEST(Selection, ABandSelectsWhatItEnclosesUnlessSpaceIsHeld) {
    Scene scene(Drawings({kLine, kOtherLine}));
    CDrawOverlay& overlay = scene.overlay;
    // The drag runs from the bottom right to the top left, so the band has to work with its
    // corners in reverse order.
    overlay.OnEndDrag({.start = {250, 150}, .end = {50, 50}});
    EXPECT_THAT(overlay.GetSelection(), ElementsAre(scene.Object(0)));

    // Control adds to the selection, and the object selected last comes first in the list.
    overlay.OnEndDrag({.start = {50, 250}, .end = {250, 350}, .controlDown = true});
    EXPECT_THAT(overlay.GetSelection(), ElementsAre(scene.Object(1), scene.Object(0)));

    scene.window.spaceBarDown = true;
    // This band encloses neither line and control is up, yet both lines must stay selected because
    // the space bar is down.
    overlay.OnEndDrag({.start = {0, 0}, .end = {5, 5}});
    EXPECT_EQ(overlay.GetSelection().size(), 2u);

    scene.window.spaceBarDown = false;
    // The band covers the first line only up to x = 150. With control down, that is enough to take
    // the already selected line out again.
    overlay.OnEndDrag({.start = {50, 50}, .end = {150, 150}, .controlDown = true});
    EXPECT_THAT(overlay.GetSelection(), ElementsAre(scene.Object(1)));
}

TEST(Selection, StepsThroughTheObjectsAndEndsWithAClick) {
    Scene scene(Drawings({kLine, kOtherLine, CircleDrawing({300, 200}, 30)}));
    CDrawOverlay& overlay = scene.overlay;
    // A step on and a step back from the oldest object do not cancel out: the selection ends on
    // the second record, not on the first.
    overlay.SelectOldest();
    overlay.SelectNext();
    overlay.SelectPrevious();
    EXPECT_THAT(overlay.GetSelection(), ElementsAre(scene.Object(1)));

    overlay.SelectAll();
    overlay.SetMoveMode(true);
    // A drag that ends where it began counts as a click. With control it drops just the line under
    // it, even in move mode; without control, on an empty spot, it clears the selection. Neither
    // click may leave an operation behind, hence the check for None.
    overlay.OnEndDrag({.start = {150, 100}, .end = {150, 100}, .controlDown = true});
    EXPECT_THAT(overlay.GetSelection(), UnorderedElementsAre(scene.Object(1), scene.Object(2)));
    overlay.OnEndDrag({.start = {5, 5}, .end = {5, 5}});
    EXPECT_THAT(overlay.GetSelection(), IsEmpty());
    EXPECT_EQ(overlay.GetLastOperationType(), OperationType::None);
}

TEST(Selection, CyclingBringsUpTheObjectBeneath) {
    Scene scene(Drawings({kOtherLine, kLine, kLine}));
    // A copy, because cycling reorders the overlay's own list. The newest line, before[0], goes to
    // the back, and the equal line under the same point takes its place at the front.
    const ObjectList before = scene.overlay.GetObjects();
    EXPECT_EQ(scene.overlay.CycleObjectAt(before[0], {150, 100}), before[1]);
    EXPECT_THAT(scene.overlay.GetObjects(), ElementsAre(before[1], before[2], before[0]));
}

TEST(Selection, TakesANewPenExceptForImplants) {
    Scene scene(Drawings({kLine, ImplantDrawing({300, 200}, 4, 10)}));
    scene.overlay.SelectAll();
    scene.overlay.SetSelectionColour(kWhite);
    scene.overlay.SetSelectionWidth(5);
    // The pen is checked in the store, so the object is written back first. The implant is asked
    // directly and must still have its width of 1.
    scene.overlay.WriteBackObject(*scene.Object(0));
    EXPECT_EQ(scene.store.Records()[0].colour, kWhite);
    EXPECT_EQ(scene.store.Records()[0].penWidth, 5);
    EXPECT_EQ(scene.Object(1)->GetLineWidth(), 1);
}

TEST(Dragging, AHandleReshapesAndUndoRestores) {
    // Loading puts the first corner two pixels further out, at (200, 200); the last is at the
    // top left.
    const SDrawingRecord box = Drawing(Type::Rectangle, {{198, 198}, {100, 100}});
    // Boxes as a mirror, a quarter turn and a half turn leave them: the last point lies at the
    // top right, the bottom left and the bottom right.
    const SDrawingRecord mirrored = Drawing(Type::Rectangle, {{302, 198}, {400, 100}});
    const SDrawingRecord quarterTurned = Drawing(Type::Rectangle, {{198, 98}, {100, 200}});
    const SDrawingRecord halfTurned = Drawing(Type::Rectangle, {{98, 98}, {200, 200}});
    // The points from and to are relative to the image; the display's origin is added when the
    // mouse is dragged. The stored points are those of the exported record, which lists them in
    // the reverse of the loaded order.
    struct Case {
        SDrawingRecord record;
        Point from;
        Point to;
        std::vector<DrawingPoint> stored;
        const char* measure;
    };
    // Lengths come out at 0.1 mm per pixel: the first line ends up with sides of 30 and 40 pixels,
    // so 50 pixels or 5.0mm. An angle has its vertex in its last loaded point. Dragging an
    // ellipse's top from y = 100 to 90 also moves its bottom from 161 to 171, so the centre stays
    // put. A circle shows its diameter: a radius of 60 pixels gives 12.0.
    const std::vector<Case> cases{
        {kLine, {200, 100}, {130, 140}, {{130, 140}, {100, 100}}, "5.0mm"},
        {kLine, {150, 100}, {160, 130}, {{210, 130}, {110, 130}}, "10.0mm"},
        {Drawing(Type::Angle, {{200, 100}, {100, 200}, {100, 100}}),
         {100, 200},
         {200, 200},
         {{100, 100}, {200, 200}, {200, 100}},
         "45"},
        {box, {200, 100}, {240, 80}, {{100, 80}, {240, 200}}, ""},
        // A corner dragged past the opposite one stops 16 pixels short of it on either axis.
        {box, {100, 100}, {250, 250}, {{184, 184}, {200, 200}}, ""},
        {box, {200, 200}, {50, 50}, {{100, 100}, {116, 116}}, ""},
        {box, {200, 100}, {50, 250}, {{100, 184}, {116, 200}}, ""},
        // Mirrored or turned, a dragged corner keeps the side of the opposite one that it lay on.
        {mirrored, {400, 100}, {410, 100}, {{410, 100}, {304, 200}}, ""},
        {mirrored, {400, 100}, {250, 100}, {{320, 100}, {304, 200}}, ""},
        {quarterTurned, {100, 200}, {100, 210}, {{100, 210}, {200, 100}}, ""},
        {quarterTurned, {100, 200}, {110, 50}, {{110, 116}, {200, 100}}, ""},
        {halfTurned, {100, 100}, {250, 250}, {{200, 200}, {184, 184}}, ""},
        {halfTurned, {100, 200}, {250, 50}, {{200, 116}, {184, 100}}, ""},
        {Drawing(Type::Ellipse, {{100, 100}, {201, 161}}),
         {150, 100},
         {150, 90},
         {{100, 90}, {201, 171}},
         ""},
        {CircleDrawing({100, 100}, 40), {140, 100}, {160, 100}, {{100, 100}}, "12.0"},
        {CircleDrawing({100, 100}, 40), {100, 100}, {170, 120}, {{170, 120}}, "8.0"},
        {Drawing(Type::Point, {{50, 50}}), {50, 50}, {90, 70}, {{90, 70}}, ""},
    };
    // An origin away from zero exposes any mix-up of window and image coordinates, since the
    // stored points must not contain the offset.
    const Point origin{20, 30};
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.record.type));
        Scene scene(Drawings({each.record}), Rect::At(origin, {500, 400}));
        const auto before = scene.Export();
        scene.overlay.SelectAll();
        scene.DragMouse(each.from + origin, each.to + origin);
        const auto after = scene.Export();
        EXPECT_EQ(after[0].points, each.stored);
        EXPECT_EQ(scene.Object(0)->GetMeasureText(), each.measure);

        // One Undo is enough for the line's drag, as AMoveIsUndoneAtAnotherDisplaySize shows. The
        // surplus Undo and Redo must therefore change nothing.
        for (int i = 0; i < 2; ++i) scene.overlay.Undo();
        EXPECT_EQ(scene.Export(), before);
        for (int i = 0; i < 2; ++i) scene.overlay.Redo();
        EXPECT_EQ(scene.Export(), after);
    }
}

TEST(Dragging, ACornerLevelWithItsOppositeTakesTheUnturnedSide) {
    // No width: the last point's x goes left of the first's, the first's right of the last's.
    const SDrawingRecord flat = Drawing(Type::Rectangle, {{98, 198}, {100, 100}});
    // The loaded corners are (100, 200) and (100, 100). Dragging the last one to x = 110 would put
    // it on the right, so it is held 16 pixels to the left of the other, at 84. Dragging the first
    // one to x = 90 holds it at 116. In both cases y follows the mouse freely.
    const struct {
        Point from;
        Point to;
        std::vector<DrawingPoint> stored;
    } cases[]{
        {{100, 100}, {110, 90}, {{84, 90}, {100, 200}}},
        {{100, 200}, {90, 210}, {{100, 100}, {116, 210}}},
    };
    for (const auto& each : cases) {
        Scene scene(Drawings({flat}));
        scene.overlay.SelectAll();
        scene.DragMouse(each.from, each.to);
        EXPECT_EQ(scene.Export()[0].points, each.stored);
    }
}

TEST(Dragging, EverythingMovesTogetherAndBack) {
    Scene scene(EveryDrawing());
    const auto before = scene.Export();
    scene.overlay.SelectAll();
    scene.DragMouse({200, 200}, {207, 191});
    // Only the points of the copy are shifted, by 207 - 200 = 7 and 191 - 200 = -9, so a change to
    // any other compared field also fails the test.
    auto expected = before;
    for (SDrawingRecord& record : expected) {
        for (DrawingPoint& point : record.points) point = {point.x + 7, point.y - 9};
    }
    const auto after = scene.Export();
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i] == expected[i]) << "record " << i;

    scene.overlay.Undo();
    const auto undone = scene.Export();
    for (size_t i = 0; i < undone.size(); ++i)
        EXPECT_TRUE(undone[i] == before[i]) << "record " << i;
}

TEST(Dragging, APerpendicularFollowsItsReference) {
    Scene scene(Drawings(
        {kLine, PerpendicularDrawing({140, 200}, {140, 100}, ReferenceKind::MeasuredLine, 0)}));
    scene.overlay.SelectOldest();
    // The line now runs at 45 degrees from (100, 100) to (200, 200). The foot of the perpendicular
    // from (140, 200) lies (40 + 100) / 2 = 70 pixels along each axis, at (170, 170). One Undo
    // must restore the line and the foot together.
    scene.DragMouse({200, 100}, {200, 200});
    EXPECT_THAT(scene.Object(1)->GetImagePoints(), ElementsAre(Point{140, 200}, Point{170, 170}));
    scene.overlay.Undo();
    EXPECT_THAT(scene.Object(1)->GetImagePoints(), ElementsAre(Point{140, 200}, Point{140, 100}));
}

TEST(Dragging, OnlyASplinesSelectedPointsMove) {
    Scene scene(Drawings({Drawing(Type::Spline, {{10, 20}, {73, 141}, {190, 58}})}));
    const auto spline = scene.Object<CGraphicSpline>(0);
    scene.overlay.SelectAll();
    // The rectangle starts at x = 50 and so leaves out the point at (10, 20). The other two move
    // by (10, 5).
    spline->SelectPointsInRect({50, 0, 300, 300}, scene.overlay.GetDisplayRect());
    scene.DragMouse({73, 141}, {83, 146});
    EXPECT_THAT(spline->GetImagePoints(),
                ElementsAre(Point{10, 20}, Point{83, 146}, Point{200, 63}));
    EXPECT_EQ(spline->GetCurve().front().image, (Point{200, 63}));
    // The point selection is cleared before the Undo, which must still move back exactly the
    // points that the drag moved.
    spline->ClearSelectedPoints();
    scene.overlay.Undo();
    EXPECT_THAT(spline->GetImagePoints(),
                ElementsAre(Point{10, 20}, Point{73, 141}, Point{190, 58}));
}

TEST(Turning, CrossingTheVerticalDoesNotJump) {
    Scene scene(Drawings({kLine}));
    const Point centre{100, 100};
    // Each step sweeps about 5.7 degrees past the point straight above the centre and counts as 5
    // whole degrees. The hundred single degrees below then bring the total from -10 to 90, which
    // takes the line's far end to (100, 200).
    for (const auto& [from, to] : {std::pair{Point{90, 0}, Point{100, 0}}, {{100, 0}, {110, 0}}}) {
        scene.overlay.RotateSelection(scene.overlay.GetObjects(), from, to, centre);
    }
    EXPECT_EQ(scene.Object(0)->GetRotationTotal(), -10);
    // Small turns do not add up their rounding.
    for (int i = 0; i < 100; ++i) scene.overlay.RotateListBy(scene.overlay.GetObjects(), centre, 1);
    EXPECT_THAT(scene.Object(0)->GetImagePoints(), ElementsAre(centre, Point{100, 200}));
}

TEST(Turning, ATracingLeavesItsEarRod) {
    // Both points share one position, so the label alone decides which of them turns. It is
    // recognised in this mixed case.
    Scene scene(Drawings({Drawing(Type::Point, {{150, 100}}, "earROD"),
                          Drawing(Type::Point, {{150, 100}}, "Nasion")}));
    scene.overlay.RotateTracing({100, 100}, 90, 0);
    EXPECT_THAT(scene.Object(0)->GetImagePoints(), ElementsAre(Point{150, 100}));
    EXPECT_THAT(scene.Object(1)->GetImagePoints(), ElementsAre(Point{100, 150}));
}

TEST(History, ASplinesTurnIsUndone) {
    Scene scene(Drawings({Drawing(Type::Spline, {{100, 100}, {200, 100}, {300, 100}})}));
    const ObjectList& splines = scene.overlay.GetObjects();
    // The centres are collected before the turn and stored with the operation, so that Undo turns
    // about the same points. Here the centre is (200, 100), which takes (100, 100) to (200, 0).
    const CTopList centres = scene.overlay.CollectCentres(splines);
    scene.overlay.RotateSplines(splines, 90, centres);
    scene.overlay.PushOperation(
        splines, {.type = OperationType::RotateSplines, .angle = 90, .centres = centres});
    EXPECT_THAT(splines[0]->GetImagePoints(),
                ElementsAre(Point{200, 0}, Point{200, 100}, Point{200, 200}));
    scene.overlay.Undo();
    EXPECT_THAT(splines[0]->GetImagePoints(),
                ElementsAre(Point{100, 100}, Point{200, 100}, Point{300, 100}));
}

TEST(History, DeletingAReferenceTakesItsPerpendicularsAndRenumbersTheRest) {
    Scene scene(
        Drawings({kLine, kOtherLine,
                  PerpendicularDrawing({140, 150}, {140, 100}, ReferenceKind::MeasuredLine, 0),
                  PerpendicularDrawing({140, 350}, {140, 300}, ReferenceKind::MeasuredLine, 1)}));
    const ReferencePtr reference = AsReference(scene.Object(0));
    scene.overlay.SelectOldest();
    scene.overlay.DeleteSelection();
    EXPECT_EQ(scene.overlay.GetObjects().size(), 2u);
    // The store keeps the positions of its records after a deletion, so the remaining
    // perpendicular is still at index 3. Its line was number 1 of its kind and is now number 0.
    EXPECT_EQ(scene.store.Records()[3].refIndex, 0);

    // The deletion took two objects, and it takes two Undo calls to bring both back. The line must
    // also have its perpendicular attached again.
    for (int i = 0; i < 2; ++i) scene.overlay.Undo();
    EXPECT_TRUE(scene.overlay.IsUndoneToEnd());
    EXPECT_EQ(scene.overlay.GetObjects().size(), 4u);
    EXPECT_EQ(reference->GetDependents().size(), 1u);
    // The line has come back as the newest of its kind.
    EXPECT_EQ(scene.store.Records()[2].refIndex, 1);
}

TEST(History, KeepsFortyRecordsAndFreesWhatNothingHolds) {
    Scene scene(Drawings({kLine}));
    CDrawOverlay& overlay = scene.overlay;
    // A weak pointer, so that the test itself does not keep the object alive.
    const std::weak_ptr<CGraphicObject> deleted = scene.Object(0);
    overlay.SelectAll();
    overlay.DeleteSelection();
    // The deletion and these 39 points fill the forty records. The next point pushes out the
    // deletion, the last holder of the line.
    for (int i = 0; i < 39; ++i) AddPoint(scene, {i, i});
    EXPECT_FALSE(deleted.expired());
    AddPoint(scene, {50, 50});
    EXPECT_TRUE(deleted.expired());
    EXPECT_EQ(overlay.GetCurrentReference(), nullptr);

    const std::weak_ptr<CGraphicObject> undone = AddPoint(scene, {60, 60});
    // Only forty of these calls find a record. The deletion and the first point have dropped out
    // of the history, so that point is the one object left.
    for (int i = 0; i < 50; ++i) overlay.Undo();
    EXPECT_EQ(overlay.GetObjects().size(), 1u);
    overlay.Redo();
    EXPECT_FALSE(undone.expired());
    // A new operation discards what could still be redone, and with it the point at (60, 60). Left
    // are the first point, the one brought back by Redo, and this one.
    AddPoint(scene, {70, 70});
    EXPECT_TRUE(undone.expired());
    EXPECT_EQ(overlay.GetObjects().size(), 3u);
}

TEST(History, CancelledAndForgottenRecordsLeaveTheRestInOrder) {
    Scene scene(Drawings({}));
    CDrawOverlay& overlay = scene.overlay;
    const ObjectPtr first = AddPoint(scene, {1, 1});
    const ObjectPtr forgotten = AddPoint(scene, {2, 2});
    const ObjectPtr third = AddPoint(scene, {3, 3});
    AddPoint(scene, {4, 4});
    overlay.CancelLastOperation();
    // Forgetting drops the object's history record but leaves the object in the list, so later
    // Undo calls pass over it.
    overlay.ForgetObject(forgotten.get());
    EXPECT_THAT(overlay.GetObjects(), ElementsAre(third, forgotten, first));

    overlay.ShowObjects(false);
    // Undo does nothing while the objects are hidden. Had it worked, the next one would have
    // removed the first point as well.
    overlay.Undo();
    overlay.ShowObjects(true);
    overlay.Undo();
    EXPECT_THAT(overlay.GetObjects(), ElementsAre(forgotten, first));
    overlay.Undo();
    EXPECT_THAT(overlay.GetObjects(), ElementsAre(forgotten));
}

TEST(History, MirroringTurnsEachObjectOnceAndItsMovesWithIt) {
    Scene scene(Drawings({}));
    const auto text = std::dynamic_pointer_cast<CGraphicText>(scene.overlay.CreateShape(
        ObjectKind::Text, {.points = {{100, 50}}, .details = {.text = "Apex"}}));
    scene.overlay.SelectAll();
    scene.DragMouse({100, 50}, {130, 60});
    // The image is 500 pixels wide, so x = 130 becomes 370. The recorded move is mirrored too:
    // Undo goes 30 pixels right instead of left, to 400, and still 10 up. Mirroring takes no Undo
    // step of its own.
    scene.overlay.MirrorAll();
    EXPECT_TRUE(text->IsMirrored());
    EXPECT_THAT(text->GetImagePoints(), ElementsAre(Point{370, 60}));
    scene.overlay.Undo();
    EXPECT_THAT(text->GetImagePoints(), ElementsAre(Point{400, 50}));
}

TEST(History, AMoveIsUndoneAtAnotherDisplaySize) {
    Scene scene(Drawings({kLine}));
    scene.overlay.SelectAll();
    scene.DragMouse({200, 100}, {130, 140});
    // The display moves and changes size between the drag and its Undo, yet the image points must
    // come back exactly.
    scene.overlay.SetDisplayRect(Rect{10, 10, 1010, 810});
    scene.overlay.Undo();
    EXPECT_THAT(scene.Object(0)->GetImagePoints(), ElementsAre(Point{100, 100}, Point{200, 100}));
}

TEST(Feedback, RubberFiguresUseXorWhileTheObjectsAreShown) {
    Scene scene(Drawings({}));
    CDrawOverlay& overlay = scene.overlay;
    // The radius is the larger of the two axis distances, 10 and 20, not the straight distance.
    // The box is thus 50 - 20 = 30 to 50 + 20 + 1 = 71.
    overlay.DrawRubberCircle({50, 50}, {60, 30});
    overlay.DrawRubberLine({0, 0}, {9, 9});
    overlay.SetCurrentTool(ToolKind::OrthoLine);
    overlay.DrawRubberLine({0, 0}, {9, 9});
    EXPECT_EQ(overlay.DrawAngleLabel({{200, 100}, {100, 100}}, {150, 150}),
              (Rect{88, 92, 113, 109}));
    overlay.ShowObjects(false);
    overlay.DrawRubberRect({0, 0, 9, 9});

    const auto& drawn = scene.window.screen.Primitives();
    // The rectangle asked for while the objects were hidden must not appear, which leaves four
    // primitives. The assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].box, (Rect{30, 30, 71, 71}));
    EXPECT_EQ(drawn[0].state.brush, kNullBrush);
    EXPECT_EQ(drawn[1].state.rasterOp, RasterOp::Xor);
    EXPECT_EQ(drawn[2].state.rasterOp, RasterOp::Copy);
    EXPECT_EQ(drawn[3].text, "45 ");
}

}  // namespace
}  // namespace odentra::test
