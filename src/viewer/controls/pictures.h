#pragma once

// The program's pictures: one drawing each in resources/, from which all looks and sizes are made.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace odentra {

inline constexpr const char* kProgramPicture = "program";
inline constexpr QSize kButtonPictureSize{32, 32};

enum class Look { Normal = 0, Hover = 1, Disabled = 2, Pushed = 3 };

/// The colour of a button in that look.
QColor FaceColour(Look look);

/// The resource that holds the drawing. Names ignore case.
QString PicturePath(const QString& name);

/// Gives the colour `face` to every pixel that equals the top-left one.
void ReplaceBitmapKeyColor(QImage& bitmap, const QColor& face);

/// The drawing in all four looks, each on its face colour; null when there is no such drawing.
QIcon LoadButtonPicture(const QString& name, QSize size);

QIcon LoadWindowIcon(const QString& name);

}  // namespace odentra
