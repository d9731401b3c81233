#pragma once

// How the file manager's request reaches a viewer that is already running: one path over a local
// socket that only the user can open.

#include <QLocalServer>
#include <functional>

#include "platform/file.h"

namespace odentra {

/// False when no viewer listens.
bool SendOpenRequest(const Path& path);

/// Receives the requests, unless another viewer does so already.
class OpenRequestServer {
public:
    explicit OpenRequestServer(std::function<void(const Path&)> onRequest);

private:
    void Accept();

    std::function<void(const Path&)> onRequest_;
    QLocalServer server_;
};

}  // namespace odentra
