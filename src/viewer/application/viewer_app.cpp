/*
 * Ties the document, the main window and the open-request listener together, from start to exit.
 * Files from the command line, a drop, the open dialog or another process all end in the same call
 * on the document. Requests from outside take a detour through the event loop and wait there while
 * a modal dialog is up. The window is built on the document and the listener posts to the window,
 * so they are taken down in the reverse order.
 */
#include "viewer/application/viewer_app.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "platform/screen.h"
#include "platform/version.h"
#include "primitives/registry.h"
#include "viewer/application/file_types.h"
#include "viewer/controls/theme.h"
#include "viewer/image/entry_table.h"
#include "viewer/image/wait_cursor.h"
#include "viewer/windows/import_dialog.h"
#include "viewer/windows/main_frame.h"
#include "viewer/windows/message_boxes.h"
#include "viewer/windows/qt_conversions.h"

namespace odentra {
namespace {

constexpr std::string_view kPathKey = "BELVIX\\QZ\\Path";
constexpr std::string_view kImportFolderName = "Import";
constexpr size_t kImportFolderRoom = 260;
constexpr int kRetryMs = 200;

constexpr const char* kOpenFilter =
    "Zentrovale Files (*.qz *.dx *.cr *.dxfp *.crfp *.io *.crio *.iofp *.sc *.vl *.nsq *.pano "
    "*.crpano *.ceph *.crceph *.kmv T*.tif C*.tif R*.tif P*.tif S*.tif *.dcm)";

std::vector<Path> AskForFiles(QWidget* owner) {
    // Covers the registry read and the building of the dialog. It is reset before `exec`, or the
    // user would choose files under a wait cursor.
    std::optional<WaitCursor> waitCursor{std::in_place};
    const auto folder = ReadRegistryString(kPathKey, kImportFolderName, "/", kImportFolderRoom);
    CImportDlgV2 dialog{folder.value, kOpenFilter, owner};
    waitCursor.reset();
    return dialog.exec() == QDialog::Accepted ? dialog.GetSelectedPaths() : std::vector<Path>{};
}

}  // namespace

CAppliQZViewerApp::CAppliQZViewerApp()
    : messageBoxes_{[this](const Message& message) {
          // A box owned by the main window could end up behind an open modal dialog, so that
          // dialog becomes the owner when there is one.
          QWidget* dialog = QApplication::activeModalWidget();
          ShowMessageBox(message, dialog ? dialog : frame_.get());
      }} {}

CAppliQZViewerApp::~CAppliQZViewerApp() { ExitInstance(); }

bool CAppliQZViewerApp::InitInstance(const std::optional<Path>& file) {
    InitMOXEntryTable();
    SetPrimaryScreenSize(ToSize(QApplication::primaryScreen()->size()));
    ApplyTheme();
    frame_ = std::make_unique<CMainFrame>(
        document_, ApplicationCommands{
                       .fileOpen = [this] { OnFileOpen(); },
                       .about = [this] { OnAppAbout(); },
                       .openDropped = [this](const Path& path) { OpenDocumentFile(path); },
                   });
    // Also for a start that ends on a file that does not open. The listener needs the frame.
    RegisterFileTypes();
    if (file && !OpenDocumentFile(*file)) return false;

    frame_->show();
    frame_->RefreshFromImage();
    frame_->RecalcLayout();
    frame_->setWindowTitle(FromRecordText(kProgramName));
    return true;
}

void CAppliQZViewerApp::ExitInstance() {
    // The listener goes first, so that no new request can reach a window that is gone. Calls
    // already posted have the window as their context and are dropped with it.
    openRequests_.reset();
    frame_.reset();
    document_.OnCloseDocument();
    ClearMOXEntryTable();
}

void CAppliQZViewerApp::RegisterFileTypes() {
    const Path data = ToPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (WriteFileTypes(data, ToPath(QApplication::applicationFilePath()))) AnnounceFileTypes(data);
    openRequests_.emplace([this](const Path& path) {
        // The delay of 0 lets the socket's handler return before the file opens, which may take
        // long or show a dialog.
        QTimer::singleShot(0, frame_.get(), [this, path] { OnOpenRequest(path); });
    });
}

void CAppliQZViewerApp::OnOpenRequest(const Path& path) {
    // Under an open print dialog the image must not become another patient's.
    if (QApplication::activeModalWidget()) {
        // Each waiting request asks again every 200 ms until no modal dialog is left.
        QTimer::singleShot(kRetryMs, frame_.get(), [this, path] { OnOpenRequest(path); });
        return;
    }
    // Clears just the minimized bit, so a maximized window comes back maximized.
    frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
    frame_->raise();
    frame_->activateWindow();
    OpenDocumentFile(path);
}

void CAppliQZViewerApp::OnFileNew() { document_.OnCloseDocument(); }

void CAppliQZViewerApp::OnFileOpen() { OpenSelection(AskForFiles(frame_.get())); }

void CAppliQZViewerApp::OnAppAbout() { ShowAboutBox(frame_.get()); }

bool CAppliQZViewerApp::OpenDocumentFile(const Path& path) {
    return document_.OnOpenDocument(path);
}

void CAppliQZViewerApp::OpenSelection(std::span<const Path> paths) {
    // The folder of the first path becomes the dialog's next starting folder, even if the file
    // then fails to open: `/data/a/x.dcm` stores `/data/a/`. A cancelled dialog gives an empty
    // list, which changes nothing.
    if (!paths.empty() && paths.front().is_absolute()) {
        WriteRegistryString(kPathKey, kImportFolderName,
                            Path{paths.front()}.remove_filename().string());
    }
    // The first file that fails ends the loop with one message, and the paths after it are not
    // tried.
    for (const Path& path : paths) {
        if (OpenDocumentFile(path)) continue;
        ShowMessage("Not a Belvix image (incorrect file name)", "Error");
        return;
    }
}

}  // namespace odentra
