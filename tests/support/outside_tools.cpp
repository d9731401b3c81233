/*
 * Runs a command in a subshell, so that the output of all its parts lands in `tool.out`, and
 * returns that file's content.
 */
#include "support/outside_tools.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/sandbox.h"

namespace odentra::test {

std::string RunTool(const std::string& command) {
    const std::string line = "cd '" + TestFolder().string() + "' && (" + command + ") > tool.out";
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    return ReadTestFile(TestFolder() / "tool.out");
}

}  // namespace odentra::test
