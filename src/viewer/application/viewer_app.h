#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/message.h"
#include "viewer/application/open_requests.h"
#include "viewer/document/document.h"

namespace odentra {

class CMainFrame;

/// The program: binds the engine, owns the document and its frame, and opens files from wherever
/// they come. Qt's application object outlives it.
class CAppliQZViewerApp {
public:
    CAppliQZViewerApp();
    CAppliQZViewerApp(const CAppliQZViewerApp&) = delete;
    CAppliQZViewerApp& operator=(const CAppliQZViewerApp&) = delete;
    ~CAppliQZViewerApp();

    /// Registers the file types, opens `file` and shows the main window. False, after a message,
    /// when `file` does not open.
    bool InitInstance(const std::optional<Path>& file = std::nullopt);
    void ExitInstance();

    /// Rewrites the desktop's associations and listens for its requests. A failure is no obstacle.
    void RegisterFileTypes();

    void OnFileNew();
    void OnFileOpen();
    void OnAppAbout();
    bool OpenDocumentFile(const Path& path);
    /// Remembers the folder, and opens each file in turn up to the first that fails.
    void OpenSelection(std::span<const Path> paths);

    CAppliQZViewerDoc& GetDocument() { return document_; }
    CMainFrame& GetMainFrame() const { return *frame_; }

private:
    void OnOpenRequest(const Path& path);

    ScopedMessageHook messageBoxes_;
    CAppliQZViewerDoc document_;
    std::unique_ptr<CMainFrame> frame_;
    std::optional<OpenRequestServer> openRequests_;
};

}  // namespace odentra
