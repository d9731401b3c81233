#pragma once

#include "platform/message.h"

class QWidget;

namespace odentra {

/// Shows the message with an error icon and waits for the user.
void ShowMessageBox(const Message& message, QWidget* owner);

void ShowAboutBox(QWidget* owner);

/// A box must not open in the middle of a paint. While this lives, messages are put off until the
/// event loop runs again.
class DeferredMessages : ScopedMessageHook {
public:
    DeferredMessages();
};

}  // namespace odentra
