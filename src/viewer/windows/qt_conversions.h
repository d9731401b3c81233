/*
 * Converts between Qt's strings and sizes and the program's own types; paths go through QFile's
 * file name encoding, while record text is read as code page 1252.
 */
#pragma once

#include <QFile>
#include <QSize>
#include <QString>
#include <string_view>

#include "platform/file.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace odentra {

/// A record's text, for display.
inline QString FromRecordText(std::string_view text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

inline QString FromPath(const Path& path) { return QFile::decodeName(path.c_str()); }
inline Path ToPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

inline Size ToSize(QSize size) { return {size.width(), size.height()}; }
// The rectangle starts at the origin.
inline Rect RectOfSize(QSize size) { return Rect::At({}, ToSize(size)); }

}  // namespace odentra
