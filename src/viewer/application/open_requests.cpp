/*
 * Passes a path from a newly started viewer to a running one, as its bytes and a terminator over a
 * local socket. Sender and listener derive the same socket path from the user's runtime folder and
 * display. The listener first tries to connect as a sender would, and stays idle if somebody
 * answers.
 */
#include "viewer/application/open_requests.h"

#include <QLocalSocket>
#include <QStandardPaths>
#include <utility>

namespace odentra {
namespace {

constexpr int kTimeoutMs = 1000;
constexpr int kLongestRequest = 8192;
// Ends a request. No path contains it.
constexpr char kTerminator = '\0';

// Empty when the user has no private folder. The socket's name is then invalid, and so unused.
QString SocketPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return {};
    // A file must open on the screen where it was asked for.
    const QByteArray display = qgetenv("WAYLAND_DISPLAY") + qgetenv("DISPLAY");
    // Encoding turns a slash in a display name into `%2F`, so the name stays a single file in the
    // folder.
    return folder + "/odentra-viewer" + display.toPercentEncoding(":");
}

bool Connect(QLocalSocket& socket) {
    socket.connectToServer(SocketPath());
    return socket.waitForConnected(kTimeoutMs);
}

}  // namespace

bool SendOpenRequest(const Path& path) {
    std::error_code error;
    // The receiver may have another working folder, where a relative path would name a different
    // file.
    const Path absolute = std::filesystem::absolute(path, error);
    QLocalSocket socket;
    if (error || !Connect(socket)) return false;
    socket.write(QByteArray{absolute.c_str()} + kTerminator);
    return socket.waitForBytesWritten(kTimeoutMs);
}

OpenRequestServer::OpenRequestServer(std::function<void(const Path&)> onRequest)
    : onRequest_{std::move(onRequest)} {
    if (QLocalSocket other; SocketPath().isEmpty() || Connect(other)) return;
    // A viewer that crashed leaves its socket file behind, which would make `listen` fail. The
    // failed connection above shows that nobody is using it.
    QLocalServer::removeServer(SocketPath());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { Accept(); });
    server_.listen(SocketPath());
}

void OpenRequestServer::Accept() {
    QLocalSocket* socket = server_.nextPendingConnection();
    if (!socket) return;
    socket->setReadBufferSize(kLongestRequest);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        // Peeking keeps the bytes buffered, so a path that arrives in pieces is seen from its
        // start each time.
        const QByteArray request = socket->peek(kLongestRequest);
        const bool complete = request.contains(kTerminator);
        // A full buffer without a terminator could never be completed, so it ends the connection
        // too. `request` is a copy and outlasts the abort.
        if (complete || request.size() == kLongestRequest) socket->abort();
        if (complete) onRequest_(request.constData());
    });
}

}  // namespace odentra
