#pragma once

// How the layers below the viewer tell the user something without knowing about windows.

#include <functional>
#include <string>

namespace odentra {

/// Both texts are UTF-8. An empty caption stands for the program's name.
struct Message {
    std::string text;
    std::string caption;

    bool operator==(const Message&) const = default;
};

using MessageHook = std::function<void(const Message&)>;

/// Hands the message to the hook; without one it goes to standard error.
void ShowMessage(std::string text, std::string caption = {});

/// Receives all messages for as long as it lives.
class ScopedMessageHook {
public:
    explicit ScopedMessageHook(MessageHook hook);
    ~ScopedMessageHook();
    ScopedMessageHook(const ScopedMessageHook&) = delete;
    ScopedMessageHook& operator=(const ScopedMessageHook&) = delete;

private:
    MessageHook previous_;
};

}  // namespace odentra
