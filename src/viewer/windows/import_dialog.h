#pragma once

#include <QFileDialog>
#include <memory>
#include <vector>

#include "platform/file.h"

class QCheckBox;
class QFrame;

namespace odentra {

class CMOXPreview;

/// The dialog of File Open, with a live preview of the first selected file.
class CImportDlgV2 : public QFileDialog {
public:
    /// It starts at the root when `initialFolder` does not exist.
    CImportDlgV2(const Path& initialFolder, const QString& filter, QWidget* owner);
    ~CImportDlgV2() override;

    /// In the order of selection.
    std::vector<Path> GetSelectedPaths() const;

    /// Switches the preview off or on.
    void OnPreviewCheck();
    void OnFileNameChange();

private:
    void OnInitDialog();

    QFrame* previewFrame_ = nullptr;
    QCheckBox* previewCheck_ = nullptr;
    /// Null while the preview is switched off.
    std::unique_ptr<CMOXPreview> preview_;
    Path previewedPath_;
};

}  // namespace odentra
