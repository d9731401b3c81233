#pragma once

#include <QStatusBar>
#include <array>

#include "viewer/document/image_texts.h"

class QLabel;

namespace odentra {

/// Six panes of plain text. The first, the patient's, takes the room that the others leave.
class ImageStatusBar : public QStatusBar {
public:
    explicit ImageStatusBar(QWidget* parent);

    void SetTexts(const StatusTexts& texts);
    /// Goes into the first pane.
    void SetPrompt(const QString& prompt);

private:
    std::array<QLabel*, kStatusPaneCount> panes_{};
};

}  // namespace odentra
