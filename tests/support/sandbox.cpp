/*
 * Gives the test program its `main` and a listener that redirects the home and temporary folders
 * through environment variables. At a test's start the listener makes a new root, points the
 * variables there and empties the message list; at its end it points them back to the program's
 * own folder. `main` installs the message hook and the listener before any test runs.
 */
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/folders.h"
#include "platform/temporary.h"

namespace odentra::test {
namespace {

Path testFolder;

void MoveHomeTo(const Path& root) {
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                 "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const Path folder = root / variable;
        CreateFolders(folder);
        // The XDG standard wants the runtime folder open to its owner alone.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        ::setenv(variable, folder.c_str(), 1);
    }
}

class Sandbox : public testing::EmptyTestEventListener {
public:
    // Covers code that runs before the first test starts.
    Sandbox() { MoveHomeTo(program_.GetPath()); }

private:
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        const Path root = test_.emplace(program_.GetPath()).GetPath();
        MoveHomeTo(root);
        testFolder = root / "files";
        CreateFolders(testFolder);
        ShownMessages().clear();
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        // The variables move back first, so that they don't name the folder that is then given up.
        MoveHomeTo(program_.GetPath());
        test_.reset();
    }

    TemporaryFolder program_;
    std::optional<TemporaryFolder> test_;
};

}  // namespace

const Path& TestFolder() { return testFolder; }

Path WriteTestFile(const Path& name, ByteSpan bytes) {
    Path path = TestFolder() / name;
    EXPECT_TRUE(CreateFolders(path.parent_path()) && WriteWholeFile(path, bytes)) << path;
    return path;
}

std::string ReadTestFile(const Path& path) {
    // Appending an absolute path replaces the left side, so both a bare name and a full path from
    // `WriteTestFile` work here.
    const auto bytes = ReadWholeFile(TestFolder() / path);
    EXPECT_TRUE(bytes.has_value()) << path;
    return bytes ? std::string{AsText(*bytes)} : std::string{};
}

std::vector<Message>& ShownMessages() {
    static std::vector<Message> messages;
    return messages;
}

}  // namespace odentra::test

int main(int argc, char** argv) {
    using namespace odentra;
    testing::InitGoogleTest(&argc, argv);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // It must live until `main` returns, for the tests run within its scope.
    const ScopedMessageHook recorder{
        [](const Message& message) { test::ShownMessages().push_back(message); }};
    // GoogleTest owns its listeners.
    testing::UnitTest::GetInstance()->listeners().Append(new test::Sandbox);
    return RUN_ALL_TESTS();
}
