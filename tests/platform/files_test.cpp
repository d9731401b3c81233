/*
 * Tests cover reading and writing whole files, replacing a file through a draft, and temporary
 * files that vanish with their objects. Most work in the sandbox's test folder, whose listing also
 * shows whether anything was left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/file.h"
#include "platform/folders.h"
#include "platform/temporary.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

namespace fs = std::filesystem;
using test::ReadTestFile;
using test::TestFolder;
using test::WriteTestFile;
using testing::ElementsAre;

TEST(File, ReadsCountedBytesAtAnyPosition) {
    File file;
    ASSERT_EQ(file.Open(WriteTestFile("five", "abcde"), File::Mode::Read),
              File::OpenResult::Opened);
    std::array<uint8_t, 4> buffer{};
    ASSERT_TRUE(file.Seek(3));
    EXPECT_EQ(file.Remaining(), 2U);
    EXPECT_EQ(file.Read(buffer), 2U);
    EXPECT_THAT(buffer, ElementsAre('d', 'e', 0, 0));
    // The earlier read took the last two bytes, so a full buffer can no longer be had.
    EXPECT_FALSE(file.ReadExactly(buffer));
}

TEST(File, RefusesWhatIsNoRegularFile) {
    // Opening a pipe for reading normally waits for a writer, so a plain open would hang the test
    // here.
    ASSERT_EQ(::mkfifo((TestFolder() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"pipe", "missing", "."})
        EXPECT_FALSE(ReadWholeFile(TestFolder() / name)) << name;
}

// On Linux this device can be opened, but writing to it fails for lack of space.
TEST(File, FullDiskIsAFailedWrite) { EXPECT_FALSE(WriteWholeFile("/dev/full", AsBytes("x"))); }

TEST(ReplaceFile, KeepsPermissionsAndLinks) {
    const Path real = WriteTestFile("réal \"1\"", "old");
    fs::permissions(real, fs::perms::owner_all);
    fs::create_symlink(real, TestFolder() / "link");

    // The replacement must land in the link's target; renaming a draft over the link itself would
    // turn it into a regular file.
    EXPECT_TRUE(ReplaceFile(TestFolder() / "link", [](const Path& draft) {
        return WriteWholeFile(draft, AsBytes("new"));
    }));
    EXPECT_EQ(ReadTestFile(real), "new");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_symlink(TestFolder() / "link"));
}

TEST(ReplaceFile, FailedWriteLeavesTheFileAndNothingElse) {
    const Path path = WriteTestFile("kept", "old");
    // The negation makes a successful write report failure, so a half-finished draft exists when
    // the replacement is given up.
    EXPECT_FALSE(ReplaceFile(
        path, [](const Path& draft) { return !WriteWholeFile(draft, AsBytes("half")); }));
    EXPECT_EQ(ReadTestFile(path), "old");
    EXPECT_THAT(ListFolder(TestFolder()), ElementsAre("kept"));
}

TEST(Temporary, IsPrivateAndGoesWithItsObject) {
    std::vector<Path> paths;
    {
        const TemporaryFile file{".jp2"};
        const TemporaryFolder folder;
        paths = {file.GetPath(), folder.GetPath()};
        EXPECT_EQ(file.GetPath().extension(), ".jp2");
        EXPECT_EQ(fs::status(paths[0]).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(fs::status(paths[1]).permissions(), fs::perms::owner_all);
        // A file left inside means the folder can only go if its contents are removed first.
        ASSERT_TRUE(WriteWholeFile(folder.GetPath() / "left", {}));
    }
    for (const Path& path : paths) EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(TemporaryFolder{TestFolder() / "missing"});
}

}  // namespace
}  // namespace odentra
