/*
 * A file-open dialog that adds a preview pane to Qt's own dialog. The constructor sets the options
 * and start folder, then OnInitDialog adds the frame and check box and connects the selection
 * signals. Those signals end in OnFileNameChange, which loads the first selected file unless it is
 * already the previewed one. Whether preview_ exists is the on/off state, and the check box is set
 * from it.
 */
#include "viewer/windows/import_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

#include "viewer/windows/preview.h"
#include "viewer/windows/qt_conversions.h"

namespace odentra {
namespace {

constexpr QSize kDialogSize{900, 480};
constexpr QSize kPreviewFrameSize{232, 232};
constexpr QMargins kPreviewInset{4, 4, 4, 4};

// Qt's own widths cut off size and date. The name takes what those leave.
void ArrangeColumns(QHeaderView& columns) {
    constexpr int kNameColumn = 0;
    constexpr int kTypeColumn = 2;
    columns.setStretchLastSection(false);
    columns.setSectionResizeMode(QHeaderView::ResizeToContents);
    columns.setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    columns.hideSection(kTypeColumn);
}

}  // namespace

CImportDlgV2::CImportDlgV2(const Path& initialFolder, const QString& filter, QWidget* owner)
    : QFileDialog{owner} {
    // The desktop's own dialog has no room for a preview.
    setOptions(DontUseNativeDialog | DontResolveSymlinks | HideNameFilterDetails | ReadOnly);
    setFileMode(ExistingFiles);
    setDefaultSuffix("qz");
    setNameFilter(filter);
    const QString folder = FromPath(initialFolder);
    // A path that names a file, not a folder, also falls back to the root.
    setDirectory(QFileInfo{folder}.isDir() ? folder : QDir::rootPath());
    OnInitDialog();
}

CImportDlgV2::~CImportDlgV2() = default;

void CImportDlgV2::OnInitDialog() {
    previewFrame_ = new QFrame{this};
    previewFrame_->setFrameShape(QFrame::StyledPanel);
    previewFrame_->setFixedSize(kPreviewFrameSize);
    previewCheck_ = new QCheckBox{"Preview", this};
    // Uses clicked, which setChecked does not emit, so OnPreviewCheck can set the box without
    // calling itself again.
    connect(previewCheck_, &QCheckBox::clicked, this, &CImportDlgV2::OnPreviewCheck);

    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        auto* column = new QVBoxLayout;
        column->addWidget(previewFrame_);
        column->addWidget(previewCheck_);
        column->addStretch();
        // Adds a last column from row 1 downwards: with four rows it spans three.
        grid->addLayout(column, 1, grid->columnCount(), grid->rowCount() - 1, 1);
    }
    if (auto* details = findChild<QTreeView*>()) ArrangeColumns(*details->header());
    resize(kDialogSize);

    // Queued, because the dialog tells of a change before its selection is complete.
    connect(this, &QFileDialog::currentChanged, this, &CImportDlgV2::OnFileNameChange,
            Qt::QueuedConnection);
    if (auto* names = findChild<QLineEdit*>("fileNameEdit")) {
        connect(names, &QLineEdit::textChanged, this, &CImportDlgV2::OnFileNameChange,
                Qt::QueuedConnection);
    }
    // preview_ is still null here, so this call switches the preview on and ticks the box.
    OnPreviewCheck();
}

std::vector<Path> CImportDlgV2::GetSelectedPaths() const {
    std::vector<Path> paths;
    for (const QString& name : selectedFiles()) paths.push_back(ToPath(name));
    return paths;
}

void CImportDlgV2::OnPreviewCheck() {
    if (preview_) {
        preview_.reset();
        // With the path kept, switching on again would take the file for already shown and leave
        // the new preview empty.
        previewedPath_.clear();
    } else {
        preview_ = std::make_unique<CMOXPreview>(previewFrame_);
        preview_->setGeometry(previewFrame_->rect().marginsRemoved(kPreviewInset));
        preview_->SetBackground(kBlack);
        preview_->show();
        OnFileNameChange();
    }
    previewCheck_->setChecked(preview_ != nullptr);
}

void CImportDlgV2::OnFileNameChange() {
    const std::vector<Path> paths = GetSelectedPaths();
    // Both signals can report the same selection, so a repeated path is dropped. An empty
    // selection leaves the last preview standing.
    if (!preview_ || paths.empty() || paths.front() == previewedPath_) return;
    previewedPath_ = paths.front();
    preview_->LoadImage(previewedPath_);
    preview_->SetDisplayProperty(kOn, PropertyId::AnnotationsShown);
}

}  // namespace odentra
