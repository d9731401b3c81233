#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "viewer/document/document.h"

class QPrinter;

namespace odentra {

class CAppliQZViewerView;
class CColorToolBar;
class CommentsWindow;
class COPTAVHistoCtrlWnd;
class ImageStatusBar;
struct CommandEntry;

/// What the frame leaves to the application.
struct ApplicationCommands {
    std::function<void()> fileOpen;
    std::function<void()> about;
    std::function<void(const Path&)> openDropped;
};

/// The main window, with its menus, bars and side windows. It takes the size of the image.
class CMainFrame final : public QMainWindow, public CAppliQZViewerDoc::IFrame {
public:
    /// The document outlives the frame.
    CMainFrame(CAppliQZViewerDoc& document, ApplicationCommands application);
    ~CMainFrame() override;

    CAppliQZViewerView& GetView() const { return *view_; }
    COPTAVHistoCtrlWnd& GetControlPanel() const { return *panel_; }

    void OnCommand(Command id);
    void OnComments();
    void ShowComments();

    void RefreshFromImage() override;
    void UpdateAllViews(int hint) override;
    void RefreshControlPanel();
    /// The caption becomes the document's title; without one, the program's name.
    void OnUpdateFrameTitle();

    /// Gives the view the image's size, within three quarters of the screen.
    void FitToImage();
    /// After a bar has come, gone or moved.
    void RecalcLayout();

    /// Returns whether the frame now fills the screen.
    bool ToggleFullScreen();
    bool IsFullScreen() const { return beforeFullScreen_.has_value(); }

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct NormalLayout {
        QRect geometry;
        Qt::WindowStates state;
        std::vector<QWidget*> visibleParts;
    };

    void PreCreateWindow();
    void CreateMenus();
    void CreateToolbar();
    void ConnectAction(QAction& action, const CommandEntry& entry);
    CommandState GetCommandState(Command id) const;
    void UpdateCommands();
    void OnSetMessageString(const QString& prompt);
    void ToggleBar(QWidget& bar);
    void ActivateLayout();
    void KeepOnScreen();
    void EnterFullScreen();
    void LeaveFullScreen(const NormalLayout& normal);
    QPrinter& GetPrinter();
    void OnFilePrint();
    void OnFilePrintSetup();

    CAppliQZViewerDoc& document_;
    ApplicationCommands application_;
    // Owned as child widgets.
    CAppliQZViewerView* view_;
    CColorToolBar* toolbar_;
    ImageStatusBar* statusBar_;
    COPTAVHistoCtrlWnd* panel_;
    CommentsWindow* comments_;
    /// A command that does not apply is grey in its menu, and absent from the toolbar.
    std::map<Command, QAction*> menuItems_;
    std::map<Command, QAction*> buttons_;
    std::optional<NormalLayout> beforeFullScreen_;
    /// Made on first use, since looking for printers can be slow.
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace odentra
