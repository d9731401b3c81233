/*
 * Creates scratch files and folders through Qt and keeps the Qt object in `remover_`, whose
 * destruction deletes them from disk. Copies share it, so the last one removes. On failure `path_`
 * stays empty, which makes the object test false.
 */
#include "platform/temporary.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace odentra {
namespace {

QString NamePattern(const Path& parent) {
    const QDir folder = parent.empty() ? QDir::temp() : QDir{parent};
    return folder.absoluteFilePath("odentra-XXXXXXXX");
}

}  // namespace

TemporaryFolder::TemporaryFolder(const Path& parent) {
    auto folder = std::make_shared<QTemporaryDir>(NamePattern(parent));
    if (!folder->isValid()) return;
    path_ = folder->path().toStdString();
    remover_ = std::move(folder);
}

TemporaryFile::TemporaryFile(std::string_view extension) {
    auto file = std::make_shared<QTemporaryFile>(
        NamePattern({}) + QString::fromUtf8(extension.data(), std::ssize(extension)));
    if (!file->open()) return;
    path_ = file->fileName().toStdString();
    // Closing leaves the file on disk; only the end of the `QTemporaryFile` removes it.
    file->close();
    remover_ = std::move(file);
}

}  // namespace odentra
