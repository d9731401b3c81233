/*
 * Gives the whole application its dark look through Qt's Fusion style, a palette, a window icon
 * and a style sheet. The palette colours ordinary widgets, and the sheet refines toolbars,
 * tooltips, the status bar and sliders with the shared colours of the theme. ApplyTheme needs an
 * existing QApplication, since it makes pixmaps and sets the sheet on that object.
 */
#include "viewer/controls/theme.h"

#include <QApplication>
#include <QPalette>

#include "viewer/controls/pictures.h"

namespace odentra {
namespace {

constexpr QColor kTextColour{0xE4, 0xE9, 0xEE};
constexpr QColor kDimTextColour{0x7D, 0x87, 0x91};
constexpr QColor kFieldColour{0x1C, 0x20, 0x24};
constexpr QColor kSelectionColour{0x24, 0x7B, 0xA0};

QPalette DarkPalette() {
    // Qt derives the remaining roles from these two colours, button and window; the lines below
    // replace those that need a definite value.
    QPalette palette{kFaceColour, kFaceColour};
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group this sets the role for all groups, so the dimmed Disabled colour has to
        // come after it.
        palette.setColor(role, kTextColour);
        palette.setColor(QPalette::Disabled, role, kDimTextColour);
    }
    palette.setColor(QPalette::Base, kFieldColour);
    palette.setColor(QPalette::AlternateBase, kFaceColour);
    palette.setColor(QPalette::PlaceholderText, kDimTextColour);
    palette.setColor(QPalette::Highlight, kSelectionColour);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

QString StyleSheet() {
    // The places %1 to %6 follow the order of the arguments below: face, hover, pushed, edge,
    // accent, text. The face, for instance, is inserted as "#2b3036". The :checked rule stands
    // after :hover, and as both weigh the same the later one wins, so a checked button keeps its
    // colour under the mouse.
    return QString{R"(
        QToolBar { background: %1; border: none; padding: 3px; spacing: 2px; }
        QToolBar QToolButton { background: %1; border: none; border-radius: 4px; padding: 2px; }
        QToolBar QToolButton:hover { background: %2; }
        QToolBar QToolButton:checked { background: %3; }
        QToolTip { background: %1; color: %6; border: 1px solid %4; padding: 3px; }
        QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
        QStatusBar::item { border: none; }
        QStatusBar QLabel { border-left: 1px solid %4; padding: 1px 4px; }
        QStatusBar QLabel#patient { border: none; font-weight: bold; }
        QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: %4; }
        QSlider::handle:horizontal { width: 10px; margin: -3px 0; border-radius: 5px;
                                     background: %5; }
        QSlider::handle:horizontal:hover, QSlider::handle:horizontal:focus { background: %6; }
    )"}
        .arg(kFaceColour.name(), kHoverColour.name(), kPushedColour.name(), kEdgeColour.name(),
             kAccentColour.name(), kTextColour.name());
}

}  // namespace

void ApplyTheme() {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(DarkPalette());
    QApplication::setWindowIcon(LoadWindowIcon(kProgramPicture));
    qApp->setStyleSheet(StyleSheet());
}

}  // namespace odentra
