/*
 * Pushes a wait cursor onto Qt's override stack and pops it again, given an application object.
 */
#include "viewer/image/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace odentra {

WaitCursor::WaitCursor() {
    if (QCoreApplication::instance()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    if (QCoreApplication::instance()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace odentra
