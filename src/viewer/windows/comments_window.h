#pragma once

#include <QDialog>
#include <string_view>

class QPlainTextEdit;

namespace odentra {

/// Shows the image's comment as it was typed, with scroll bars where it does not fit.
class CommentsWindow : public QDialog {
public:
    explicit CommentsWindow(QWidget* parent);

    void SetComment(std::string_view comment);

private:
    QPlainTextEdit* text_;
};

}  // namespace odentra
