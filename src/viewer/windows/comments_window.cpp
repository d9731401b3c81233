/*
 * Fills a dialog with one read-only text field and puts the comment into it, converted by
 * FromRecordText.
 */
#include "viewer/windows/comments_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "viewer/windows/qt_conversions.h"

namespace odentra {
namespace {

constexpr QSize kInitialSize{440, 150};

}  // namespace

CommentsWindow::CommentsWindow(QWidget* parent) : QDialog{parent}, text_{new QPlainTextEdit{this}} {
    setWindowTitle("Comments");
    text_->setAccessibleName("Comments");
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins({});
    layout->addWidget(text_);
    resize(kInitialSize);
}

void CommentsWindow::SetComment(std::string_view comment) {
    // Set as plain text, so a comment that contains characters such as < shows them instead of
    // having them read as markup.
    text_->setPlainText(FromRecordText(comment));
}

}  // namespace odentra
