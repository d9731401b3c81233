/*
 * Copies three embedded resources into a data folder, pointing the desktop entry's command at the
 * given program on the way, then starts the two tools that index the result. One helper does the
 * writing and replaces a target only once its whole content is on disk. The tools read what the
 * writes leave behind, so the writes come first.
 */
#include "viewer/application/file_types.h"

#include <QDir>
#include <QProcess>
#include <QSaveFile>

#include "viewer/controls/pictures.h"
#include "viewer/windows/qt_conversions.h"

namespace odentra {
namespace {

QByteArray ReadResource(const QString& name) {
    QFile file{name};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

bool Write(const Path& path, const QByteArray& content) {
    QSaveFile file{FromPath(path)};
    return QDir{}.mkpath(FromPath(path.parent_path())) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size() && file.commit();
}

// A desktop entry's command is unescaped twice: as a value, and then as a list of arguments.
QByteArray QuotedProgram(const Path& program) {
    QByteArray text{program.c_str()};
    // The backslash goes first, or those put before the other characters would be escaped again.
    // `a$b` becomes `a\$b` here and `a\\$b` after the next step.
    for (const char special : {'\\', '"', '`', '$'}) {
        text.replace(special, QByteArray{"\\"} + special);
    }
    text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('%', "%%");
    return '"' + text + '"';
}

void StartQuietly(const QString& tool, const Path& folder) {
    QProcess process;
    process.setProgram(tool);
    process.setArguments({FromPath(folder)});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Detached, so the tool outlives the local `process`. A tool that is not installed goes
    // unnoticed.
    process.startDetached();
}

}  // namespace

bool WriteFileTypes(const Path& dataFolder, const Path& program) {
    QByteArray entry = ReadResource(":/desktop/odentra-viewer.desktop");
    entry.replace("Exec=odentra-viewer", "Exec=" + QuotedProgram(program));
    return Write(dataFolder / "mime/packages/odentra-viewer.xml",
                 ReadResource(":/desktop/odentra-viewer.xml")) &&
           Write(dataFolder / "applications/odentra-viewer.desktop", entry) &&
           Write(dataFolder / "icons/hicolor/scalable/apps/odentra-viewer.svg",
                 ReadResource(PicturePath(kProgramPicture)));
}

void AnnounceFileTypes(const Path& dataFolder) {
    StartQuietly("update-mime-database", dataFolder / "mime");
    StartQuietly("update-desktop-database", dataFolder / "applications");
}

}  // namespace odentra
