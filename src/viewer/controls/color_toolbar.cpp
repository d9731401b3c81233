/*
 * Builds a toolbar whose actions carry their picture's name as their text. LoadImageLists looks
 * the pictures up by that text, so it has to run after the last AddButton.
 */
#include "viewer/controls/color_toolbar.h"

#include <QAction>

#include "viewer/controls/pictures.h"

namespace odentra {

CColorToolBar::CColorToolBar(QWidget* parent) : QToolBar{"Toolbar", parent} {
    setIconSize(kButtonPictureSize);
}

QAction* CColorToolBar::AddButton(const QString& name) {
    QAction* button = addAction(name);
    widgetForAction(button)->setAccessibleName(name);
    return button;
}

void CColorToolBar::LoadImageLists() {
    for (QAction* button : actions()) AddBitmapToImageList(*button);
}

void CColorToolBar::AddBitmapToImageList(QAction& button) {
    button.setIcon(LoadButtonPicture(button.text(), kButtonPictureSize));
}

}  // namespace odentra
