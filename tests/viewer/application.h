#pragma once

#include <QApplication>

namespace odentra::test {

/// Fonts, widgets and printers need the application object. The first call makes it, offscreen.
inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "viewer_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics are gone by the time that ours would be.
    if (!QApplication::instance()) new QApplication(argc, argv);
}

}  // namespace odentra::test
