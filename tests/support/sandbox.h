#pragma once

// Every test runs in a fresh folder that holds its home, settings and temporary files, so no test
// sees another's or the user's.

#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/file.h"
#include "platform/message.h"

namespace odentra::test {

/// An empty folder for the running test's files.
const Path& TestFolder();

/// Writes a file below `TestFolder` and returns its path.
Path WriteTestFile(const Path& name, ByteSpan bytes);
inline Path WriteTestFile(const Path& name, std::string_view text) {
    return WriteTestFile(name, AsBytes(text));
}

/// The file's content; the test fails when there is none.
std::string ReadTestFile(const Path& path);

/// The messages shown since the running test began.
std::vector<Message>& ShownMessages();

}  // namespace odentra::test
