/*
 * Runs small shell scripts as the external plate tool and checks the command line, the result
 * codes and the pixels that come back. NevraProcessingBox takes tool paths, then an extension
 * word, then a job, while CusCRIONevra hands over its pixels and puts the answer into a second
 * image. The scripts leave files beside themselves, from which the tests read what the tool was
 * really given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/devices/cr/external_tool_image.h"
#include "platform/settings.h"
#include "support/image_records.h"
#include "support/sandbox.h"

namespace odentra::test {
namespace {

Path WriteTool(const Path& name, const std::string& script) {
    const Path tool = WriteTestFile(name, "#!/bin/sh\n" + script + "\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    return tool;
}

// Answers with the input's pixels, a poor exposure and 75 %.
void InstallEchoingTool() {
    // The copy beside the tool outlives the run, so a test can still read what went in.
    const Path tool = WriteTool("tool", R"(cp "$1" "$0.input"; cp "$1" "$2"
        printf '\0\0\0\0\1\0\0\0\113\0\0\0' >>"$2")");
    ASSERT_TRUE(WriteSetting(SettingsPlace::Machine, "ZTV\\Nevra", "NoctraProcPath", tool));
}

// The input path loses its enclosing quotes but stays one argument despite the space. The output
// path keeps its inner quote, and $(x) arrives unexpanded.
const NevraToolParameters kJob{"\"in put\"", "o\"ut $(x)", 4, 3, 0.0123456789};

TEST(ExternalToolTest, WordAndVersionChooseTheArguments) {
    // Each argument is written with a bar after it, so a split one would show. The newer tool adds
    // the word new, which tells which of the two ran.
    const Path old = WriteTool("old", R"(printf '%s|' "$@" >"${0%/*}/arguments")");
    const Path versioned = WriteTool("new", R"(printf '%s|' "$@" new >"${0%/*}/arguments")");
    WriteTestFile("new.version", "1.2.0.0\n");
    const std::tuple<bool, int, std::string> cases[]{
        {false, 0x4081, "in put|o\"ut $(x)|1|4|3|0.012345679|1|"},
        {true, 0x0003, "in put|o\"ut $(x)|3|4|3|0.012345679|1|new|"},
        {true, 0x4081, "VER1|in put|o\"ut $(x)|1|1|0|4|3|0.012345679|1|new|"},
        {true, 0xA002, "VER1|in put|o\"ut $(x)|2|2|1|4|3|0.012345679|1|new|"},
        {true, 0x4003, ""},   // a mode without a level
        {true, 0x4020, ""},   // no such level
        {true, 0xC000, ""}};  // no such version
    for (const auto& [hasVersioned, word, arguments] : cases) {
        SCOPED_TRACE(word);
        NevraProcessingBox box;
        box.AddToolPath(old, true);
        if (hasVersioned) box.AddToolPath(versioned, true);
        ASSERT_TRUE(box.SetExtension(word));
        ASSERT_EQ(box.Process(kJob),
                  arguments.empty() ? ToolResult::NoCommandLine : ToolResult::Ok);
        // The arguments file of an earlier case may still be there, so reading it here would prove
        // nothing.
        if (arguments.empty()) continue;
        EXPECT_EQ(ReadTestFile(TestFolder() / "arguments"), arguments);
    }
}

TEST(ExternalToolTest, EachFailureHasItsResult) {
    NevraProcessingBox box;
    box.AddToolPath(TestFolder() / "tool", true);
    EXPECT_FALSE(box.AddToolPath(TestFolder() / "TOOL", true));
    // The tool file does not exist yet, but the absent extension word is reported first.
    EXPECT_EQ(box.Process(kJob), ToolResult::NotReady);
    box.SetExtension(0);
    EXPECT_EQ(box.Process(kJob), ToolResult::NoTool);

    WriteTool("tool", "kill -9 $$");
    EXPECT_EQ(box.Process(kJob), ToolResult::RunFailed);
    for (const double pixelWidth : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        // The tool now on disk kills itself, so NoCommandLine instead of RunFailed shows that
        // these widths are turned down before it is started.
        EXPECT_EQ(box.Process({"in", "out", 4, 3, pixelWidth}), ToolResult::NoCommandLine);
    }
    WriteTool("tool", "exec sleep 2");
    EXPECT_EQ(box.RunTool(kJob, std::chrono::milliseconds{20}), ToolResult::RunFailed);
}

TEST(ExternalToolTest, InversionModeDecidesWhatTheToolAndTheUserGet) {
    InstallEchoingTool();
    // At 12 bits 0x102 inverts to 0xFFF - 0x102 = 0xEFD, and the input file holds the low byte
    // first. AfterRun sends the level as it is and inverts the echo; BeforeRun sends FD 0E and
    // shows the echo unchanged.
    const std::tuple<InversionMode, std::string, int> cases[]{
        {InversionMode::AfterRun, "\x02\x01", 0xEFD},
        {InversionMode::BeforeRun, "\xFD\x0E", 0xEFD},
        {InversionMode::Never, "\x02\x01", 0x102}};
    for (const auto& [inversion, input, level] : cases) {
        SImage source = MakeGreyPixels(1, 1, 12, [](int, int) { return 0x102; });
        CusCRIONevra raw{source, {0.025, 0.025}, inversion, {}};
        CusCRIONevra shown{raw, {}};
        raw.SetExtension(0);
        ASSERT_TRUE(raw.RunExternal(shown, 1));
        EXPECT_EQ(ReadTestFile(TestFolder() / "tool.input"), input);
        EXPECT_EQ(shown.Pixels()[0][0], level);
        EXPECT_EQ(raw.GetResults().exposureClass, ExposureClass::Poor);
        EXPECT_EQ(raw.GetResults().ratio, 0.75F);
        // A second argument of 4 is refused although the same tool has just worked with 1.
        EXPECT_FALSE(raw.RunExternal(shown, 4));
    }
}

TEST(ExternalToolTest, ItsScannersPlatesAreShownOnlyThroughIt) {
    const auto show = [] {
        auto records = MakeRecord(ImageType::CRIntraOral, 16, 16, 12,
                                  [](int x, int) { return x < 8 ? 0 : 4095; });
        records[0].modelName = "ZT 2893";
        records[0].pixelSizeX = records[0].pixelSizeY = 0.025;
        records[0].headerVariant = static_cast<int>(InversionMode::AfterRun);
        return PictureOf(records);
    };
    EXPECT_TRUE(show().IsEmpty());
    InstallEchoingTool();
    const Picture picture = show();
    ASSERT_FALSE(picture.IsEmpty());
    EXPECT_EQ(picture.At(0, 0), 255);
    EXPECT_EQ(picture.At(15, 0), 0);
}

}  // namespace
}  // namespace odentra::test
