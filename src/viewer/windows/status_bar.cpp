/*
 * Builds the status bar from a table of panes and fills them with record texts by index, so kPanes
 * must keep the order of StatusTexts. A prompt shares the first pane with the patient's text.
 */
#include "viewer/windows/status_bar.h"

#include <QLabel>

#include "viewer/windows/qt_conversions.h"

namespace odentra {
namespace {

struct Pane {
    const char* description;
    int minimumWidth;
};

constexpr std::array<Pane, kStatusPaneCount> kPanes{{
    {"Patient", 120},
    {"Image date (month/day/year)", 60},
    {"Tooth number", 30},
    {"Tube voltage", 30},
    {"Tube current", 30},
    {"Exposure time", 50},
}};

// A label's own minimum width would take the place of its text's, and let the text be cut.
class PaneLabel : public QLabel {
public:
    PaneLabel(const Pane& pane, QWidget* parent) : QLabel{parent}, minimum_{pane.minimumWidth, 0} {
        setTextFormat(Qt::PlainText);
        setToolTip(pane.description);
        setAccessibleDescription(pane.description);
    }

    // In a pane with a minimum of 30, a text 20 wide still gets 30, and one 45 wide gets 45.
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(minimum_); }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QSize minimum_;
};

}  // namespace

ImageStatusBar::ImageStatusBar(QWidget* parent) : QStatusBar{parent} {
    for (size_t i = 0; i < panes_.size(); ++i) {
        panes_[i] = new PaneLabel{kPanes[i], this};
        addPermanentWidget(panes_[i], i == 0 ? 1 : 0);
    }
    panes_[0]->setObjectName("patient");
    // Here an explicit minimum is wanted: it overrides the label's hint, so a long name is cut
    // instead of widening the window.
    panes_[0]->setMinimumWidth(kPanes[0].minimumWidth);
}

void ImageStatusBar::SetTexts(const StatusTexts& texts) {
    for (size_t i = 0; i < panes_.size(); ++i) panes_[i]->setText(FromRecordText(texts[i]));
}

void ImageStatusBar::SetPrompt(const QString& prompt) { panes_[0]->setText(prompt); }

}  // namespace odentra
