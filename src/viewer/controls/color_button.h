#pragma once

#include <QAbstractButton>

#include "viewer/controls/pictures.h"

namespace odentra {

/// A button that shows a picture in one of four looks. Buttons never exclude each other: their
/// owner says which are pushed.
class CColorButton : public QAbstractButton {
public:
    enum class Kind { Push = 0, CheckBox = 2, Radio = 4 };

    CColorButton(Kind kind, QWidget* parent);

    /// An empty size takes the drawing's own. False, and no picture, when there is no such drawing.
    bool LoadBitmaps(const QString& name, QSize size = kButtonPictureSize);
    void SetPushedState(bool pushed) { setChecked(pushed); }
    Look GetLook() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    void DrawItem(QPainter& painter) const;

    Kind kind_;
};

}  // namespace odentra
