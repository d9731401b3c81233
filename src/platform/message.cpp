#include "platform/message.h"

#include <cstdio>
#include <utility>

#include "platform/version.h"

namespace odentra {
namespace {

void PrintMessage(const Message& message) {
    const std::string caption =
        message.caption.empty() ? std::string{kProgramName} : message.caption;
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), message.text.c_str());
}

MessageHook& CurrentHook() {
    static MessageHook hook = PrintMessage;
    return hook;
}

}  // namespace

void ShowMessage(std::string text, std::string caption) {
    CurrentHook()({std::move(text), std::move(caption)});
}

ScopedMessageHook::ScopedMessageHook(MessageHook hook)
    : previous_{std::exchange(CurrentHook(), std::move(hook))} {}

ScopedMessageHook::~ScopedMessageHook() { CurrentHook() = std::move(previous_); }

}  // namespace odentra
