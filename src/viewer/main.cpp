// odentra-viewer [FILE]         starts a viewer
// odentra-viewer --open FILE    hands the file to a running viewer, or else starts one

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <span>

#include "viewer/application/viewer_app.h"

namespace {

struct CommandLine {
    std::optional<odentra::Path> file;
    bool handOver = false;
};

// From the bytes as they came, since a file's name need not be valid in any encoding.
CommandLine Parse(std::span<char*> arguments) {
    CommandLine line;
    for (const std::string_view argument : arguments) {
        if (argument == "--open") {
            line.handOver = true;
        } else if (!line.file) {
            line.file = argument;
        }
    }
    return line;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QApplication qt{argc, argv};
    // Qt has just adopted the user's locale, whose decimal comma has no place in a file.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setDesktopFileName("odentra-viewer");

    const CommandLine line = Parse({argv + 1, argv + argc});
    if (line.handOver && line.file && odentra::SendOpenRequest(*line.file)) return EXIT_SUCCESS;

    odentra::CAppliQZViewerApp viewer;
    if (!viewer.InitInstance(line.file)) return EXIT_FAILURE;
    return QApplication::exec();
}
