#pragma once

namespace odentra {

/// Shows the wait cursor for as long as it lives. Without a display it does nothing.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace odentra
