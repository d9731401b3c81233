/*
 * Runs the program's modal boxes through one helper that settles text format and cursor.
 * DeferredMessages installs ShowLater as a message hook, which passes each message to the event
 * loop instead of opening a box at once.
 */
#include "viewer/windows/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/version.h"
#include "viewer/windows/qt_conversions.h"

namespace odentra {
namespace {

constexpr int kAboutIconSide = 64;

void Run(QMessageBox& box) {
    // Markup in a message, such as a file name with angle brackets, appears as it stands.
    box.setTextFormat(Qt::PlainText);
    // The message may come from work that shows the wait cursor.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
}

void ShowLater(const Message& message) {
    // The closure keeps its own copy, since the caller's message may be gone when the timer fires.
    QTimer::singleShot(0, qApp, [message] { ShowMessage(message.text, message.caption); });
}

}  // namespace

void ShowMessageBox(const Message& message, QWidget* owner) {
    const QString caption = message.caption.empty() ? FromRecordText(kProgramName)
                                                    : QString::fromStdString(message.caption);
    QMessageBox box{QMessageBox::Critical, caption, QString::fromStdString(message.text),
                    QMessageBox::Ok, owner};
    Run(box);
}

void ShowAboutBox(QWidget* owner) {
    const QString name = FromRecordText(kProgramName);
    QMessageBox box{QMessageBox::NoIcon, "About " + name,
                    name + " " + FromRecordText(ProgramVersion()), QMessageBox::Ok, owner};
    box.setIconPixmap(QApplication::windowIcon().pixmap(kAboutIconSide));
    Run(box);
}

DeferredMessages::DeferredMessages() : ScopedMessageHook{ShowLater} {}

}  // namespace odentra
