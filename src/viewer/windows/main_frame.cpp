/*
 * Builds the main window around the document and keeps its parts in step with it. The constructor
 * creates the child widgets, menus and toolbar, registers with the document and does a first
 * refresh; the destructor unregisters. RefreshFromImage hands the image's texts to the title,
 * status bar and side windows, and FitToImage sizes the window so that the view matches the image.
 * The layout saved in beforeFullScreen_ both marks full-screen mode and holds what leaving it
 * needs.
 */
#include "viewer/windows/main_frame.h"

#include <QDropEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/version.h"
#include "viewer/controls/color_toolbar.h"
#include "viewer/image/image_painting.h"
#include "viewer/windows/comments_window.h"
#include "viewer/windows/control_panel.h"
#include "viewer/windows/image_view.h"
#include "viewer/windows/qt_conversions.h"
#include "viewer/windows/status_bar.h"

namespace odentra {
namespace {

// An available area of 1920 by 1040 leaves the view at most 1440 by 780.
constexpr double kLargestShareOfScreen = 0.75;
// The real caption and borders are unknown until the window has been shown.
constexpr QSize kUsualBorders{8, 40};

std::vector<Path> LocalFiles(const QMimeData& data) {
    std::vector<Path> files;
    for (const QUrl& url : data.urls()) {
        // Other links are left out. If nothing remains, dragEnterEvent does not accept the drag.
        if (url.isLocalFile()) files.push_back(ToPath(url.toLocalFile()));
    }
    return files;
}

}  // namespace

CMainFrame::CMainFrame(CAppliQZViewerDoc& document, ApplicationCommands application)
    : document_{document},
      application_{std::move(application)},
      view_{new CAppliQZViewerView{document, *this}},
      toolbar_{new CColorToolBar{this}},
      statusBar_{new ImageStatusBar{this}},
      panel_{new COPTAVHistoCtrlWnd{this}},
      comments_{new CommentsWindow{this}} {
    PreCreateWindow();
    setCentralWidget(view_);
    setStatusBar(statusBar_);
    CreateMenus();
    CreateToolbar();
    // Comes after the menus and toolbar, because a refresh goes through their actions and the
    // child windows.
    document_.SetFrame(this);
    RefreshFromImage();
}

CMainFrame::~CMainFrame() { document_.SetFrame(nullptr); }

void CMainFrame::PreCreateWindow() {
    const QRect whole = screen()->geometry();
    resize(whole.size() / 2);
    // Half the size at a quarter of the way in is centred: 960 by 540 at (480, 270) on a 1920 by
    // 1080 screen.
    move(whole.topLeft() + QPoint{whole.width() / 4, whole.height() / 4});
    setContextMenuPolicy(Qt::NoContextMenu);
    setAnimated(false);
    setAcceptDrops(true);
}

void CMainFrame::RefreshFromImage() {
    CMOXWrapperImage* image = document_.GetImage();
    OnUpdateFrameTitle();
    UpdateCommands();
    statusBar_->SetTexts(image ? MakeStatusTexts(*image) : StatusTexts{});
    // AttachImage stands first so that it runs even when the frame is hidden or full-screen; the
    // later tests only decide whether the panel shows.
    panel_->setVisible(panel_->AttachImage(image) && isVisible() && !IsFullScreen());
    comments_->SetComment(image ? image->GetText(PropertyId::Comment) : "");
}

void CMainFrame::UpdateAllViews(int /*hint*/) {
    UpdateCommands();
    view_->OnUpdate();
}

void CMainFrame::RefreshControlPanel() { panel_->Refresh(); }

void CMainFrame::OnUpdateFrameTitle() {
    const std::string& title = document_.GetTitle();
    setWindowTitle(title.empty() ? FromRecordText(kProgramName) : FromPath(title));
}

void CMainFrame::OnSetMessageString(const QString& prompt) {
    // With an image, the first pane holds the patient's text, which a prompt would overwrite.
    if (!document_.GetImage()) statusBar_->SetPrompt(prompt);
}

void CMainFrame::ActivateLayout() {
    layout()->invalidate();
    layout()->activate();
}

void CMainFrame::RecalcLayout() {
    ActivateLayout();
    FitToImage();
}

void CMainFrame::FitToImage() {
    CMOXWrapperImage* image = document_.GetImage();
    if (!image || isMaximized() || IsFullScreen()) return;
    const Rect room = RectOfSize(screen()->availableSize() * kLargestShareOfScreen);
    const Rect fitted = GetFitRect(room, *image, kNeverEnlarge);

    ActivateLayout();
    // What the window needs besides the view, measured after the layout has settled. A window of
    // 800 by 600 with a view of 800 by 520 gives 0 by 80, so a fitted image of 400 by 300 asks for
    // 400 by 380.
    const QSize bars = size() - view_->size();
    const QSize wanted = (bars + QSize{fitted.Width(), fitted.Height()}).expandedTo(minimumSize());
    if (wanted == size()) return;
    resize(wanted);
    KeepOnScreen();
}

// Growing must not push the status bar, and with it the patient's name, off the screen.
void CMainFrame::KeepOnScreen() {
    const QRect room = screen()->availableGeometry();
    const QSize borders = (frameGeometry().size() - size()).expandedTo(kUsualBorders);
    const QSize spare = (room.size() - size() - borders).expandedTo({0, 0});
    QPoint place = pos() - room.topLeft();
    // Sideways as little as possible, to stay clear of the control panel.
    place.setX(std::min(place.x(), spare.width()));
    // With 1040 pixels of room, a height of 900 and borders of 40, 100 are spare: a window at 200
    // moves to 50, one at 80 stays.
    if (place.y() > spare.height()) place.setY(spare.height() / 2);
    if (room.topLeft() + place != pos()) move(room.topLeft() + place);
}

bool CMainFrame::ToggleFullScreen() {
    // The exchange empties beforeFullScreen_ first, so IsFullScreen is already false while the
    // window changes back.
    if (const auto normal = std::exchange(beforeFullScreen_, std::nullopt)) {
        LeaveFullScreen(*normal);
    } else {
        EnterFullScreen();
    }
    UpdateCommands();
    return IsFullScreen();
}

void CMainFrame::EnterFullScreen() {
    NormalLayout normal{geometry(), windowState()};
    for (QWidget* part : std::array<QWidget*, 4>{menuBar(), toolbar_, statusBar_, comments_}) {
        // isHidden reads the part's own setting, so a bar that was switched off before does not
        // appear on leaving.
        if (!part->isHidden()) normal.visibleParts.push_back(part);
        part->hide();
    }
    panel_->hide();
    // Set before the window state changes, so that FitToImage already does nothing during the
    // change.
    beforeFullScreen_ = std::move(normal);
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void CMainFrame::LeaveFullScreen(const NormalLayout& normal) {
    setWindowState(normal.state);
    if (!isMaximized()) setGeometry(normal.geometry);
    for (QWidget* part : normal.visibleParts) part->show();
    // Decided anew rather than restored, since the image may have come or gone in the meantime.
    panel_->setVisible(panel_->HasImage());
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip) return QMainWindow::event(event);
    OnSetMessageString(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (LocalFiles(*event->mimeData()).empty()) return;
    // Never a move, after which the source would delete the file.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The source waits for the drop to end, which a message box would hold up.
    QTimer::singleShot(0, this, [this, files = LocalFiles(*event->mimeData())] {
        for (const Path& file : files) application_.openDropped(file);
    });
}

void CMainFrame::closeEvent(QCloseEvent* /*event*/) {
    panel_->hide();
    comments_->hide();
}

}  // namespace odentra
