/*
 * Builds stored headers of the versions 0x5401 to 0x5409, and the older text and colour forms, and
 * checks the record that upgrading makes of them. Stored and LegacyRecord lay out the bytes, and
 * further Put calls overwrite single fields. The result depends on the version, the kind of image
 * and its size, because the steps between versions drop, convert or add fields accordingly.
 */
#include "header/legacy/legacy_record.h"

#include <gtest/gtest.h>

#include "header/legacy/header_mapping.h"
#include "support/legacy_files.h"

namespace odentra {
namespace {

using namespace test;

// Versions before 0x5406 hold the date as day/month/year with two digits, later ones as YYYYMMDD.
// The tooth moves from offset 42 to 266 after the first version, so size must reach beyond the
// place that applies.
StoredBytes Stored(uint16_t version, size_t size) {
    return StoredBytes{size}
        .Put(0, version)
        .Text(2, version < 0x5406 ? "12/03/98" : "19980312")
        .Text(10, "note")
        .Text(version == 0x5401 ? 42 : 266, "36");
}

// Here value() throws if the header is refused, so use this for input that must be accepted.
// Refusals are tested on UpgradeLegacyHeader itself.
SLegacyImageRecord Upgraded(ByteSpan stored, LegacyKind kind = LegacyKind::Sensor,
                            Size size = {380, 480}) {
    return UpgradeLegacyHeader(stored, kind, size.width, size.height).value();
}

TEST(LegacyRecord, EveryVersionKeepsItsTextsAndNeedsItsLength) {
    uint16_t version = 0x5401;
    // One length for each version from 0x5401 to 0x5409, in order. A header one byte shorter must
    // be refused.
    for (const size_t shortest : {48, 278, 334, 334, 334, 335, 343, 348, 354}) {
        const auto record = Upgraded(Stored(version, shortest).bytes);
        EXPECT_EQ(record.date, "19980312") << version;
        EXPECT_EQ(record.comment, "note") << version;
        EXPECT_EQ(record.teeth[0], "36") << version;
        EXPECT_EQ(record.pixelHeight, version <= 0x5406 ? 0.05828F : 0) << version;
        EXPECT_FALSE(UpgradeLegacyHeader(Stored(version++, shortest - 1).bytes, {}, 1, 1));
    }
    // The loop leaves version at 0x540A, which is unknown and refused even with ample length.
    EXPECT_FALSE(UpgradeLegacyHeader(Stored(version, 356).bytes, {}, 1, 1));
}

TEST(LegacyRecord, TextFormPassesEveryStep) {
    std::string text = LegacyTextRecord("12/03/05", "note", "36");
    // For a panoramic image these two bytes are settings: -3 becomes gamma -3 * 4 = -12, and 2
    // becomes program 2 - 1 = 1. For a sensor image they have no such effect.
    text[42] = -3;
    text[43] = 2;
    const auto panoramic = Upgraded(AsBytes(text), LegacyKind::Panoramic);
    EXPECT_EQ(panoramic.date, "20050312");
    EXPECT_EQ(panoramic.teeth[0], "");
    EXPECT_EQ(panoramic.gamma, -12);
    EXPECT_EQ(panoramic.panoramicProgram, 1);
    EXPECT_EQ(panoramic.pixelWidth, 0.08F);

    const auto sensor = Upgraded(AsBytes(text), LegacyKind::Sensor, {240, 190});
    EXPECT_EQ(sensor.teeth[0], "36");
    EXPECT_EQ(sensor.gamma, 0);
    // With 240 x 190 pixels, half the usual number each way, a pixel is twice as large: 2 *
    // 0.05828 = 0.11656.
    EXPECT_EQ(sensor.pixelWidth, 0.11656F);
    EXPECT_FALSE(UpgradeLegacyHeader(AsBytes(LegacyTextRecord("ab/03/05", "", "")), {}, 1, 1));
}

TEST(LegacyRecord, LastFieldsAreFoundWithOrWithoutPadding) {
    for (const size_t size : {343, 344}) {
        const auto record = Upgraded(Stored(0x5407, size)
                                         .Put<uint8_t>(334, 1)
                                         .Put(size - 8, 0.5F)
                                         .Put(size - 4, 0.25F)
                                         .bytes);
        EXPECT_EQ(record.mirrored, 1);
        EXPECT_EQ(record.pixelWidth, 0.5F);
        EXPECT_EQ(record.pixelHeight, 0.25F);
    }
    for (const size_t size : {354, 356}) {
        EXPECT_EQ(Upgraded(Stored(0x5409, size).Put(size - 4, 0x01020304).bytes).checksum,
                  0x01020304U);
    }
}

TEST(LegacyRecord, StepsDropAndAddByKind) {
    // Writes the same settings into any version, so differences in the result come from the
    // upgrade steps and the kind.
    const auto withSettings = [](uint16_t version, size_t size) {
        return Stored(version, size)
            .Put<int16_t>(276, 7000)
            .Put<int8_t>(330, -9)
            .Put<uint8_t>(332, 0x1F)
            .bytes;
    };
    EXPECT_EQ(Upgraded(withSettings(0x5404, 334)).colourLut, 1);
    EXPECT_EQ(Upgraded(withSettings(0x5405, 334)).colourLut, 2);
    EXPECT_EQ(Upgraded(withSettings(0x5405, 334)).brightness, 0);
    EXPECT_EQ(Upgraded(withSettings(0x5406, 336)).brightness, -9);
    // The tube voltage in hundredths, 7000 for 70 kV, is dropped for a sensor image and kept for a
    // panoramic one.
    EXPECT_EQ(Upgraded(withSettings(0x5406, 336)).kilovoltsX100, 0);
    EXPECT_EQ(Upgraded(withSettings(0x5406, 336), LegacyKind::Panoramic).kilovoltsX100, 7000);
    EXPECT_EQ(Upgraded(withSettings(0x5407, 344), LegacyKind::Series).brightness, 0);

    const Bytes filtered = Stored(0x5408, 348).Put<uint8_t>(339, 2).bytes;
    EXPECT_EQ(Upgraded(filtered).filterParameter, 8);
    EXPECT_EQ(Upgraded(filtered, LegacyKind::Panoramic).filterParameter, 5);
}

TEST(LegacyRecord, ColourFormsAgreeAndKnowTheCentury) {
    // The mark at 288 is written for both versions, but 0x5402 must ignore it and yield 0.
    const auto record = [](uint16_t version, std::string_view date) {
        return StoredBytes{290}
            .Put(0, version)
            .Text(16, date)
            .Text(24, "11")
            .Text(32, "note")
            .Put<uint16_t>(288, 1)
            .bytes;
    };
    for (const auto& [stored, date, mirrored] :
         {std::tuple{record(0x5403, "20011105"), "20011105", 1},
          {record(0x5402, "05/11/97"), "19971105", 0},
          {LegacyColourBlock("05/11/03", "note", "11"), "20031105", 0}}) {
        const auto colour = BuildLegacyColorRecord(stored, LegacyColorForm::ByVersion);
        EXPECT_EQ(colour.date, date);
        EXPECT_EQ(colour.comment, "note");
        EXPECT_EQ(colour.teeth[0], "11");
        EXPECT_EQ(colour.mirrored, mirrored);
    }
}

TEST(LegacyRecord, PixelSizeNamesTheSensor) {
    // The level matters for 0.05 x 0.05, where 1 changes the model. Without a pixel size the
    // answer is "NSQ 8" even at level 1, and the pair 0.03 x 0.05 gives the same name.
    for (const auto& [x, y, level, model] : {std::tuple{0.05F, 0.05F, 0, "NSQ 8"},
                                             {0.05F, 0.05F, 1, "NSQ 9 HS"},
                                             {0.045F, 0.05F, 0, "NSQ 2"},
                                             {0.03F, 0.05F, 0, "NSQ 8"},
                                             {0.025F, 0.025F, 0, "NSQ 9 HR"},
                                             {0.F, 0.F, 1, "NSQ 8"}}) {
        const auto record = Upgraded(
            LegacyRecord({.pixelWidth = x, .pixelHeight = y}).Put<uint16_t>(336, level).bytes);
        EXPECT_EQ(LegacyModelNameFromPixelSize(record), model) << x;
    }
}

}  // namespace
}  // namespace odentra
