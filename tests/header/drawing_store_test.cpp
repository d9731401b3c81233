/*
 * Checks how annotation records are stored as a blob, read back from three generations of layout,
 * and changed along with their image. Most tests build a store for an image of 200 x 100 pixels,
 * on which the expected coordinates depend. The current layout is tested in both directions, the
 * two older ones by reading bytes written out by hand. Blobs that should parse go through a helper
 * that also tries each shorter piece of them.
 */
#include "header/drawings/drawing_store.h"

#include <gmock/gmock.h>

#include "platform/bytes.h"

namespace odentra {
namespace {

using enum DrawingType;
using Points = std::vector<DrawingPoint>;
using Records = std::vector<SDrawingRecord>;
using testing::ElementsAreArray;

// Records are visible by default because parsing a version that does not store visibility gives
// visible ones.
SDrawingRecord Record(DrawingType type, int32_t id, Points points, int16_t pen = 0,
                      uint32_t colour = 0) {
    SDrawingRecord record;
    record.type = type;
    record.id = id;
    record.points = std::move(points);
    record.penWidth = pen;
    record.colour = colour;
    record.visible = true;
    return record;
}

// The annotations of an image of 200 x 100 pixels.
CDrawingStore Store(const Records& records = {}, const char* version = "") {
    CDrawingStore store;
    store.version = version;
    store.SetDrawings({200, 100, records});
    return store;
}

// One record of each type that has fields of its own.
Records Samples() {
    Records records{Record(Implant, 1, {{10, 20}}), Record(Text, 2, {{3, 4}}),
                    Record(Circle, 3, {{5, 6}}), Record(Perpendicular, 4, {{7, 8}}),
                    Record(Spline, 5, {{1, 2}, {3, 4}}, -2, 0x123456)};
    records[0].implantWidth = 3.5;
    records[0].implantLength = 11;
    records[0].implantAngle = kQuarterTurn / 2;
    records[1].text = "abc";
    records[1].textMirrored = true;
    records[2].radius = 2.5;
    records[2].radiusInMillimetres = true;
    records[3].refIndex = 6;
    records[4].tags = {7, 8};
    // Parsing gives one name per tag, empty where the version stores none, so the sample needs two
    // empty names to compare equal.
    records[4].tagNames.resize(2);
    return records;
}

// Parses the blob, after seeing that every shorter piece of it is refused.
CDrawingStore Parsed(ByteSpan blob, const char* version = "") {
    CDrawingStore store;
    // Length 0 is tried too and must be refused. The full length comes last, so the store returned
    // holds the complete parse.
    for (size_t length = 0; length <= blob.size(); ++length) {
        store.Reset();
        store = Store({}, version);
        store.SetBlob(blob.first(length));
        EXPECT_EQ(store.Parse(), length == blob.size()) << length;
    }
    return store;
}

TEST(AnnotationBlob, HoldsWhatItsVersionKnows) {
    Records full = Samples();
    full[0].label = std::string(64, 'L');
    full[0].visible = false;
    full[3].refKind = ReferenceKind::CephAxis;
    full[4].tagNames[1] = std::string(64, 'N');
    // The sum is a header of 12, 22 for each of 5 records, 16 for each of 6 points, 24 for the
    // implant's three doubles, 3 letters and 7 more bytes for the text, 9 for the circle, 4 for
    // the reference and 4 for each of 2 tags: 273 bytes.
    constexpr size_t kPlain = 12 + 5 * 22 + 6 * 16 + 24 + (3 + 7) + 9 + 4 + 2 * 4;

    Records expected = Samples();
    // expected is captured by reference, so the changes between the calls below raise what the
    // next version must give back.
    const auto expectRoundTrip = [&](const char* version, size_t size) {
        SCOPED_TRACE(version);
        CDrawingStore store = Store(full, version);
        EXPECT_EQ(store.ComputeBlobSize(), size);
        ASSERT_TRUE(store.Serialize());
        EXPECT_EQ(store.Blob().size(), size);
        EXPECT_THAT(Parsed(store.Blob(), version).Records(), ElementsAreArray(expected));
    };
    expectRoundTrip("0.9", kPlain);
    expectRoundTrip("1.5.9", kPlain);
    expected[0] = full[0];
    // A comma separates version parts as well as a dot. From 1.6 each record grows by 66 bytes,
    // whether or not it has a label, so the size is 273 + 330 = 603. The label of 64 letters must
    // come back uncut.
    expectRoundTrip("1, 6", kPlain + 5 * 66);
    expected[3] = full[3];
    // The kind of reference adds 4 bytes, for the perpendicular alone: 607.
    expectRoundTrip("1.8.0.1", kPlain + 5 * 66 + 4);
    expected[4] = full[4];
    // Tag names take 64 bytes each, even the empty one: 607 + 128 = 735. Version 2.0 adds nothing
    // more.
    expectRoundTrip("1.8.1", kPlain + 5 * 66 + 4 + 2 * 64);
    expectRoundTrip("2.0", kPlain + 5 * 66 + 4 + 2 * 64);
}

// A polyline without points and a text without text are left out, so the blob counts one record.
// Its first field is the total size: 12 + 22 + 16 for the point + 9 for the text = 59. Numbers are
// little-endian, so the id 0x60001 is stored as 1, 0, 6, 0.
TEST(AnnotationBlob, HasAFixedLayoutAndLeavesOutWhatCannotBeReadBack) {
    SDrawingRecord text = Record(Text, 0x60001, {{1, -2}}, 3, 0x0000FF);
    const SDrawingRecord withoutText = text;
    text.text = "Hi";
    text.textVertical = true;
    CDrawingStore store = Store({Record(Polyline, 1, {}), withoutText, text});
    ASSERT_TRUE(store.Serialize());
    // clang-format off
    Bytes expected{
        59, 0, 0, 0,  0xDB, 0xAC,  0, 0,  1, 0, 0, 0,
        6, 0, 0, 0,  1, 0, 6, 0,  3, 0,  255, 0, 0, 0,  0, 0, 0, 0,  1, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0xF0, 0x3F,  0, 0, 0, 0, 0, 0, 0, 0xC0,
        0,  2, 0, 0, 0,  'H', 'i',  0,  1};
    // clang-format on
    EXPECT_THAT(store.Blob(), ElementsAreArray(expected));

    // The point count starts 18 bytes into the record, at offset 30, and 33 is its top byte. At 16
    // bytes a point the size no longer fits in 32 bits, and Parse must refuse it.
    expected[33] = 0x7F;  // Two thousand million points.
    store.SetBlob(expected);
    EXPECT_FALSE(store.Parse());
    store.SetDrawings({1, 1, {withoutText}});
    // With nothing left to write, Serialize succeeds and leaves an empty blob rather than a header
    // without records.
    EXPECT_TRUE(store.Serialize() && store.Blob().empty());
}

// Coordinates are little-endian fractions of 0x4000: 0x1000 of a width of 200 is 50, and 0x2000 of
// a height of 100 is 50. The record with an unknown colour is dropped without failing the parse.
// Colours come out with red in the low byte and 2 in the top byte.
TEST(AnnotationBlob, ReadsTheJdGeneration) {
    // clang-format off
    const Bytes blob{
        0, 0, 0, 0,  'J', 'D',  1, 0,  9, 9, 9,
        1, 0,  44, 1,  188, 2,  2, 'F', 'n',                // one font
        5, 0,
        3,  0, 0x10, 0, 0x20,  0, 0x40, 0, 0x40,  2, 0,  9,  1,   // filled red rectangle
        4,  0, 0, 0, 0,  0, 0, 0, 0,  1, 0,  16,  0,              // no such colour
        2,  0, 0, 0, 0,  0, 0x20, 0, 0x10,  1, 0,  4,  1,         // navy arrow
        1,  2, 'H', 'i',  0, 0x20, 0, 0x20,  15,  7,  2,          // white text
        5,  0, 0x10, 0, 0x10,  35, 0,  110, 0,  0x78, 0xEC};      // implant
    // clang-format on
    Records expected{Record(Rectangle, 65536, {{50, 50}, {200, 100}}, 2, 0x020000FF),
                     Record(Arrow, 262145, {{0, 0}, {100, 25}}, 1, 0x02800000),
                     Record(Text, 0x60000, {{100, 50}}, 0, 0x02FFFFFF),
                     Record(Implant, 0x50000, {{50, 25}})};
    expected[0].hollow = 2;
    expected[2].text = "Hi";
    expected[2].textFlag = 7;
    expected[2].textMirrored = expected[2].textVertical = true;
    // Implant sizes are stored in tenths, 35 for 3.5 and 110 for 11. The angle is a signed 16-bit
    // count of ten-thousandths: 0xEC78 is -5000, so -0.5.
    expected[3].implantWidth = 3.5;
    expected[3].implantLength = 11;
    expected[3].implantAngle = -0.5;
    EXPECT_THAT(Parsed(blob).Records(), ElementsAreArray(expected));

    CDrawingStore store;
    // Before a blob is parsed, font 0 is a default. The font in the blob replaces it, and an index
    // past the last font gives null.
    EXPECT_EQ(*store.GetFont(0), (DrawingFont{655, 500, "Arial"}));
    store.SetBlob(blob);
    store.Parse();
    EXPECT_EQ(*store.GetFont(0), (DrawingFont{300, 700, "Fn"}));
    EXPECT_EQ(store.GetFont(1), nullptr);
}

// Numbers are big-endian, and each record carries its own reference size. In the line it is 100 x
// 200, so (10, 21) becomes (20, 10.5) and is rounded to (20, 11), while the circle keeps its 2.5.
// The unknown type and the perpendicular without a target are dropped. The stroke has whole parts
// and thousandths, where 700 takes one off the whole: 4 and 700 make 3.7, and 4 and 200 make 4.2,
// times 10.
TEST(AnnotationBlob, ReadsTheOldestGeneration) {
    // clang-format off
    Bytes blob{
        0xDC, 0xBA,  0, 6,
        2, 0, 100, 0, 200, 0, 8, 255,  0, 10, 0, 21,  0, 30, 0, 40,  2, 1, 2, 3,  // line
        9, 0, 100, 0, 200, 0, 0,                                                  // unknown
        7, 0, 100, 0, 200, 0, 4, 5,    0, 1, 0, 2,  1, 0, 0, 0,  // perpendicular to nothing
        7, 0, 100, 0, 200, 0, 4, 0,    0, 1, 0, 2,  1, 0, 0, 0,  // perpendicular to the line
        4, 0, 100, 0, 200, 0, 8, 255,  0, 5, 0, 5,  0, 2, 1, 244, 0, 0,  1, 0, 0, 0,  // circle
        6, 0, 20, 0, 10, 0, 4, 255,    0, 4, 2, 188,  0, 4, 0, 200,  1, 0, 0, 0};     // stroke
    // clang-format on
    Records expected{Record(MeasuredLine, 0xD0000, {{20, 11}, {60, 20}}, 2, 0x030201),
                     Record(Perpendicular, 0xB0000, {{2, 1}}, 1),
                     Record(Circle, 0x90000, {{10, 2.5}}, 1),
                     Record(FreeHand, 0x70000, {{37, 42}}, 1)};
    // The radius is 2 and 500 thousandths; here the fraction is simply added.
    expected[2].radius = 2.5;
    expected[2].radiusInMillimetres = true;
    expected[2].hollow = 1;
    CDrawingStore store = Parsed(blob);
    EXPECT_THAT(store.Records(), ElementsAreArray(expected));

    // Byte 6 is the low byte of the first record's width of 100. Points are scaled by the image
    // width over this one, so 0 cannot be accepted.
    blob[6] = 0;  // A reference width of 0.
    store.SetBlob(blob);
    EXPECT_FALSE(store.Parse());
}

TEST(DrawingStore, RecordsFollowTheImage) {
    CDrawingStore store = Store(Samples());
    store.MirrorDrawings();
    // Mirroring maps x to 200 - x, negates the angle and flips the mirrored flag of texts. A
    // second call undoes it.
    EXPECT_EQ(store.Records()[0].points, (Points{{190, 20}}));
    EXPECT_EQ(store.Records()[0].implantAngle, -kQuarterTurn / 2);
    EXPECT_FALSE(store.Records()[1].textMirrored);
    store.MirrorDrawings();

    // The size passed is that of the image after the turn. The turn is clockwise: (10, 20) becomes
    // (100 - 20, 10), and the angle goes from 45 to -45 degrees.
    store.RotateDrawings(100, 200, kQuarterTurn);
    EXPECT_EQ(store.Records()[0].points, (Points{{80, 10}}));
    EXPECT_EQ(store.Records()[0].implantAngle, -kQuarterTurn / 2);
    store.RotateDrawings(200, 100, kQuarterTurn);
    // The last two turns complete the circle: (80, 10) goes to (190, 80) and then back to (10,
    // 20). The angle must return to 45 degrees as well, not to a value one full turn away.
    store.RotateDrawings(200, 100, kHalfTurn);
    EXPECT_THAT(store.Records(), ElementsAreArray(Samples()));
}

TEST(DrawingStore, UpdatesTheFirstRecordWithTheIdAndLabel) {
    Records records(2, Record(Rectangle, 7, {{1, 1}, {2, 2}}));
    records[1].label = "second";
    CDrawingStore store = Store(records);
    SDrawingRecord edited = Record(Rectangle, 7, {{3, 3}, {4, 4}}, 5);
    edited.label = "second";

    // Modify leaves the points alone, as the next check shows: after Reshape of point 1, point 0
    // is still (1, 1).
    EXPECT_TRUE(store.UpdateDrawing(DrawingUpdate::Modify, edited));
    EXPECT_TRUE(store.UpdateDrawing(DrawingUpdate::Reshape, edited, 1));
    EXPECT_EQ(store.Records()[1].points, (Points{{1, 1}, {4, 4}}));
    // Move takes over both points. Index 5 is past the end but does no harm, since the point
    // counts agree.
    EXPECT_TRUE(store.UpdateDrawing(DrawingUpdate::Move, edited, 5));
    EXPECT_THAT(store.Records(), testing::ElementsAre(records[0], edited));

    // The edited record now has one point against two in the store, so no index tried here may be
    // accepted, not even 1, which exists in the stored record.
    edited.points.pop_back();
    for (const int index : {-2, -1, 1, 2}) {
        EXPECT_FALSE(store.UpdateDrawing(DrawingUpdate::Move, edited, index)) << index;
    }
    EXPECT_FALSE(store.UpdateDrawing(DrawingUpdate::Add, Record(Spline, 1, {{1, 1}})));
    // Remove goes by id and label, so the differing points do not matter. The second call finds no
    // match, although a record with id 7 and no label remains.
    EXPECT_TRUE(store.UpdateDrawing(DrawingUpdate::Remove, edited));
    EXPECT_FALSE(store.UpdateDrawing(DrawingUpdate::Remove, edited));
    EXPECT_THAT(store.Records(), testing::ElementsAre(records[0]));
}

}  // namespace
}  // namespace odentra
