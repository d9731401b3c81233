/*
 * Checks the colours for chosen levels of the palette kinds, and that a stored setting changes one
 * of them without a restart. Both tests go through one helper that maps a nearly empty table and
 * reads back a single colour.
 */
#include "primitives/palette.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/settings.h"

namespace odentra {
namespace {

// The level is placed at index 3, so the colour returned must come from the table's value and not
// from its position.
PaletteEntry ColourOf(int kind, uint8_t level) {
    std::array<uint8_t, kPaletteSize> lut{};
    lut[3] = level;
    std::array<PaletteEntry, kPaletteSize> colours;
    EXPECT_EQ(GetImgNBPalette().MapToColors(lut, kind, colours), kPaletteSize);
    return colours[3];
}

TEST(Palette, EachKindHasItsColours) {
    const struct {
        int kind;
        uint8_t level;
        PaletteEntry expected;
    } cases[] = {
        {0, 77, {77, 77, 77}},   {-1, 77, {77, 77, 77}},    {4, 77, {77, 77, 77}},
        {1, 4, {1, 0, 16}},      {1, 64, {0, 0, 255}},      {1, 128, {0, 255, 168}},
        {1, 192, {255, 128, 0}}, {1, 255, {255, 254, 252}}, {2, 63, {25, 31, 63}},
        {2, 88, {0, 65, 136}},   {2, 150, {0, 152, 255}},   {2, 255, {252, 255, 255}},
        {3, 9, {9, 0, 0}},       {3, 200, {200, 184, 184}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColourOf(c.kind, c.level), c.expected) << c.kind << " at " << int{c.level};
    }
}

TEST(Palette, SettingChoosesTheBlueTintAtOnce) {
    // This must run before the setting is written, as it records the untinted colour. Afterwards
    // red is raised and blue lowered, while white stays white.
    EXPECT_EQ(ColourOf(3, 16), (PaletteEntry{16, 0, 0}));
    ASSERT_TRUE(WriteSetting(SettingsPlace::User, "BELVIX\\QZ\\BlueFilter", "Value", 2));
    EXPECT_EQ(ColourOf(3, 16), (PaletteEntry{21, 17, 13}));
    EXPECT_EQ(ColourOf(3, 120), (PaletteEntry{140, 121, 101}));
    EXPECT_EQ(ColourOf(3, 128), (PaletteEntry{148, 128, 109}));
    EXPECT_EQ(ColourOf(3, 255), (PaletteEntry{255, 255, 255}));
}

}  // namespace
}  // namespace odentra
