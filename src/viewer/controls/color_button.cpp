/*
 * Draws a picture button by hand from its current state. Each paint asks GetLook for a single
 * look, and the face colour, the icon's mode and state and the edge all follow from it. Clicks
 * reach nextCheckState, which ends in the same SetPushedState that an owner calls.
 */
#include "viewer/controls/color_button.h"

#include <QPainter>
#include <QStyle>

#include "viewer/controls/theme.h"

namespace odentra {
namespace {

constexpr double kCornerRadius = 3;
// Puts the edge on whole pixels and leaves a gap between neighbours.
constexpr QMarginsF kEdgeInset{1.5, 1.5, 1.5, 1.5};

}  // namespace

CColorButton::CColorButton(Kind kind, QWidget* parent) : QAbstractButton{parent}, kind_{kind} {
    setCheckable(kind != Kind::Push);
    // Makes Qt repaint when the mouse enters or leaves; without it the Hover look would not follow
    // the mouse.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
}

bool CColorButton::LoadBitmaps(const QString& name, QSize size) {
    setIcon(LoadButtonPicture(name, size));
    if (icon().isNull()) return false;
    // Read back from the icon, since an empty `size` is resolved only inside LoadButtonPicture.
    setIconSize(icon().availableSizes().constFirst());
    return true;
}

Look CColorButton::GetLook() const {
    if (!isEnabled()) return Look::Disabled;
    if (isChecked() || isDown()) return Look::Pushed;
    return underMouse() ? Look::Hover : Look::Normal;
}

// A Radio stays pushed when it is clicked again, while a CheckBox flips. A Push button is not
// checkable, so setChecked leaves it as it is.
void CColorButton::nextCheckState() { SetPushedState(kind_ == Kind::Radio || !isChecked()); }

void CColorButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter{this};
    DrawItem(painter);
}

void CColorButton::DrawItem(QPainter& painter) const {
    const Look look = GetLook();
    const QRectF face = QRectF{rect()}.marginsRemoved(kEdgeInset);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FaceColour(look));
    painter.drawRoundedRect(face, kCornerRadius, kCornerRadius);

    const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, iconSize(), rect());
    const QIcon::Mode mode = look == Look::Disabled ? QIcon::Disabled
                             : look == Look::Hover  ? QIcon::Active
                                                    : QIcon::Normal;
    icon().paint(&painter, place, Qt::AlignCenter, mode,
                 look == Look::Pushed ? QIcon::On : QIcon::Off);
    if (look == Look::Disabled) return;

    painter.setPen(look == Look::Pushed || hasFocus() ? kAccentColour : kEdgeColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(face, kCornerRadius, kCornerRadius);
}

}  // namespace odentra
