/*
 * Pins how a setting is found when several places may hold it, how text and numbers survive
 * storage, and what a reader gets when the value is missing, unfit or damaged. Values go in
 * through the writers or as raw file text and come back through the free functions or a
 * `CRegistryKey`.
 */
#include "primitives/registry.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace odentra {
namespace {

using enum SettingsPlace;
using Mode = CRegistryKey::Mode;

constexpr std::string_view kKey = "BELVIX\\QZ\\Path";

TEST(Registry, FirstPlaceWithTheRightTypeWins) {
    ASSERT_TRUE(WriteSetting(User, kKey, "Import", 7));
    ASSERT_TRUE(WriteSetting(UsersDefault, kKey, "Import", "default"));
    ASSERT_TRUE(WriteSetting(Machine, kKey, "Import", "machine"));

    // The user's value is a number, so the text lookup passes over it and takes the users' default
    // before the machine's. Key and value names match in any case.
    EXPECT_EQ(ReadRegistryString("belvix\\qz\\PATH", "import").value, "default");
    EXPECT_EQ(ReadRegistryDword(kKey, "Import", 0).value, 7);
    EXPECT_EQ(CRegistryKey(kKey, Mode::Read).QueryString("Import", "none").value, "none");
    const auto machine = CRegistryKey::OpenLocalMachine("SOFTWARE\\BELVIX\\QZ\\Path", Mode::Read);
    EXPECT_EQ(machine.QueryString("Import").value, "machine");
}

TEST(Registry, AnyTextComesBackAsText) {
    // Texts that a settings file could take for another type, a list, an escape or its own syntax,
    // and one byte that is not valid UTF-8.
    for (const std::string text :
         {"", "1", "text:1", "a, b; \"c\" \\d ", "/é", "/\xE9", "@Invalid()"}) {
        ASSERT_TRUE(WriteRegistryString(kKey, "Import", text));
        EXPECT_EQ(ReadRegistryString(kKey, "Import", "missing").value, text);
    }
}

TEST(Registry, TextThatDoesNotFitGivesTheCutDefault) {
    ASSERT_TRUE(WriteRegistryString(kKey, "Import", "four"));
    // The size counts the terminator: "four" needs 5. With 4 it doesn't fit, and the default is
    // cut to three characters.
    EXPECT_TRUE(ReadRegistryString(kKey, "Import", "default", 5).found);
    EXPECT_EQ(ReadRegistryString(kKey, "Import", "default", 4).value, "def");
}

TEST(Registry, BoundsApplyToStoredValueAndDefault) {
    const auto missing = ReadRegistryDword(kKey, "N", 5, 10, 20);
    // The default is bounded too: 5 rises to the minimum of 10.
    EXPECT_EQ(missing.value, 10);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(ReadRegistryDword(kKey, "N", -200000).value, -200000);

    test::WriteTestFile(SettingsFile(User), "[Belvix]\nQZ\\Path\\N=300\n");
    EXPECT_EQ(ReadRegistryDword(kKey, "N", 0, 0, 255).value, 255);
    // With crossed bounds the upper one wins: 300 is raised to 400 and then cut to 100.
    EXPECT_EQ(ReadRegistryDword(kKey, "N", 0, 400, 100).value, 100);
}

TEST(Registry, KeyWorksOnlyInItsMode) {
    CRegistryKey key{kKey, Mode::Write};
    EXPECT_TRUE(key.SetString("Import", "/"));
    // The value was just stored, so it is the mode that refuses the read.
    EXPECT_FALSE(key.QueryString("Import").found);
    EXPECT_FALSE(CRegistryKey(kKey, Mode::Read).SetString("Import", "x"));
    key.Close();
    EXPECT_FALSE(key.SetString("Import", "x"));
}

TEST(Registry, DamagedOrUnwritableFileGivesDefaults) {
    // The length is explicit because the text contains a zero byte, where a plain literal would
    // end.
    test::WriteTestFile(SettingsFile(Machine), std::string_view{"[BELVIX\n\0\xFF=\"", 12});
    // A file in the folder's place leaves nowhere to write the user's settings.
    test::WriteTestFile(UserSettingsFolder(), "a file where the folder should be");
    EXPECT_FALSE(WriteRegistryString(kKey, "Import", "x"));
    EXPECT_EQ(ReadRegistryString(kKey, "Import", "default").value, "default");
}

}  // namespace
}  // namespace odentra
