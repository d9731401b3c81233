// The main frame's menus and toolbar, and what their commands do.

#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "viewer/controls/color_toolbar.h"
#include "viewer/windows/command_table.h"
#include "viewer/windows/comments_window.h"
#include "viewer/windows/image_view.h"
#include "viewer/windows/main_frame.h"
#include "viewer/windows/status_bar.h"

namespace odentra {

// Entries of one menu must stand together in kCommandEntries, because a new menu begins as soon as
// an entry's menu title differs from the current one.
void CMainFrame::CreateMenus() {
    QMenu* menu = nullptr;
    for (const CommandEntry& entry : kCommandEntries) {
        if (!menu || menu->title() != entry.menu) menu = menuBar()->addMenu(entry.menu);
        if (entry.startsGroup) menu->addSeparator();
        QAction* item = menu->addAction(entry.text);
        ConnectAction(*item, entry);
        menuItems_[entry.id] = item;

        // The keys also work from the side windows, and while the menu bar is hidden.
        item->setShortcut(QKeySequence{entry.shortcut});
        item->setShortcutContext(Qt::ApplicationShortcut);
        addAction(item);
    }
    // The comments window can also be closed by itself, without OnCommand, and its check mark must
    // follow.
    connect(comments_, &QDialog::finished, this, &CMainFrame::UpdateCommands);
}

void CMainFrame::CreateToolbar() {
    for (const Command id : kToolbarCommands) {
        // Every id in kToolbarCommands needs an entry in kCommandEntries, as the search result is
        // used without a test.
        const CommandEntry& entry = *std::ranges::find(kCommandEntries, id, &CommandEntry::id);
        buttons_[id] = toolbar_->AddButton(entry.button);
        ConnectAction(*buttons_[id], entry);
    }
    toolbar_->LoadImageLists();
    addToolBar(toolbar_);
    const auto onDocked = [this](bool floating) {
        if (!floating) RecalcLayout();
    };
    // Queued, so that the toolbar has settled in its new place before RecalcLayout measures. A
    // toolbar that starts to float leaves the window's size alone.
    connect(toolbar_, &QToolBar::topLevelChanged, this, onDocked, Qt::QueuedConnection);
}

void CMainFrame::ConnectAction(QAction& action, const CommandEntry& entry) {
    action.setStatusTip(entry.prompt);
    action.setCheckable(entry.checkable);
    // Uses triggered, which setChecked does not emit; otherwise UpdateCommands would run the
    // commands whose marks it sets.
    connect(&action, &QAction::triggered, this, [this, id = entry.id] { OnCommand(id); });
}

CommandState CMainFrame::GetCommandState(Command id) const {
    const bool hasImage = document_.GetImage() != nullptr;
    switch (id) {
        case Command::Open:
        case Command::PrintSetup:
        case Command::About:
        case Command::Exit: return {.enabled = true};
        case Command::Print: return {.enabled = hasImage};
        // isHidden is used because a bar counts as invisible until the window is shown, although
        // it is switched on.
        case Command::Toolbar: return {.enabled = true, .checked = !toolbar_->isHidden()};
        case Command::StatusBar: return {.enabled = true, .checked = !statusBar_->isHidden()};
        case Command::Comments: return {.enabled = hasImage, .checked = comments_->isVisible()};
        default: return document_.OnUpdateToolsCommand(id);
    }
}

// The menu items are settled first and the buttons then copy them, so CreateMenus must have made
// an item for each button's id.
void CMainFrame::UpdateCommands() {
    for (const auto& [id, item] : menuItems_) {
        const CommandState state = GetCommandState(id);
        item->setEnabled(state.enabled);
        item->setChecked(state.checked);
    }
    for (const auto& [id, button] : buttons_) {
        button->setVisible(menuItems_[id]->isEnabled());
        button->setChecked(menuItems_[id]->isChecked());
    }
}

void CMainFrame::OnCommand(Command id) {
    switch (id) {
        case Command::Open: application_.fileOpen(); break;
        case Command::About: application_.about(); break;
        case Command::Print: OnFilePrint(); break;
        case Command::PrintSetup: OnFilePrintSetup(); break;
        case Command::Exit: close(); break;
        case Command::Toolbar: ToggleBar(*toolbar_); break;
        case Command::StatusBar: ToggleBar(*statusBar_); break;
        case Command::Comments: OnComments(); break;
        default: document_.OnToolsCommand(id); break;
    }
    // Qt has already flipped the mark of a checkable action when this runs. Computing the states
    // again makes the mark show what really happened.
    UpdateCommands();
}

void CMainFrame::ToggleBar(QWidget& bar) {
    bar.setVisible(bar.isHidden());
    // Fits the window again, so that the view keeps the image's size and the bar's room is added
    // or taken away.
    RecalcLayout();
}

void CMainFrame::OnComments() { comments_->setVisible(!comments_->isVisible()); }

void CMainFrame::ShowComments() {
    comments_->show();
    // This can be called without OnCommand, so it brings the check mark up to date itself.
    UpdateCommands();
}

// Printing and page setup share this one printer, so choices made in one dialog carry over to the
// other while the frame lives.
QPrinter& CMainFrame::GetPrinter() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void CMainFrame::OnFilePrint() {
    // The file that was printed to last may be another patient's.
    GetPrinter().setOutputFileName({});
    // Comes before the dialog, which then opens with the page already turned to suit the image.
    view_->OnPreparePrinting(GetPrinter());
    QPrintDialog dialog{&GetPrinter(), this};
    // There is one page, so there is no range to choose.
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    // The result is not needed, because the view reports a failure itself.
    if (dialog.exec() == QDialog::Accepted) view_->OnPrint(GetPrinter());
}

void CMainFrame::OnFilePrintSetup() { QPageSetupDialog{&GetPrinter(), this}.exec(); }

}  // namespace odentra
