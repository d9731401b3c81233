#pragma once

#include <QToolBar>

namespace odentra {

/// A flat, dockable bar of picture buttons.
class CColorToolBar : public QToolBar {
public:
    explicit CColorToolBar(QWidget* parent);

    /// The name is also that of the button's picture, and what a screen reader says.
    QAction* AddButton(const QString& name);

    /// Gives every button its normal, hot, disabled and pushed picture.
    void LoadImageLists();

private:
    static void AddBitmapToImageList(QAction& button);
};

}  // namespace odentra
