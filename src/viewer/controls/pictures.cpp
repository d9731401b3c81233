/*
 * Turns one SVG drawing into icons for buttons and windows. LoadButtonPicture walks over pixel
 * ratios and icon slots and takes each pixmap from ButtonBitmap, which renders the drawing, puts
 * the look's face colour behind it and keeps the result in Qt's pixmap cache. Window icons skip
 * the face colour and the cache, and stay transparent.
 */
#include "viewer/controls/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <set>

#include "viewer/controls/theme.h"

namespace odentra {
namespace {

constexpr double kDisabledOpacity = 0.35;

struct IconSlot {
    Look look;
    QIcon::Mode mode;
    QIcon::State state;
};

// Pushed fills two slots, so that a checked button keeps its pushed picture while the mouse is
// over it.
constexpr std::array kIconSlots{
    IconSlot{Look::Normal, QIcon::Normal, QIcon::Off},
    IconSlot{Look::Hover, QIcon::Active, QIcon::Off},
    IconSlot{Look::Disabled, QIcon::Disabled, QIcon::Off},
    IconSlot{Look::Pushed, QIcon::Normal, QIcon::On},
    IconSlot{Look::Pushed, QIcon::Active, QIcon::On},
};

QImage Render(QSvgRenderer& drawing, QSize pixels, double opacity = 1) {
    QImage bitmap{pixels, QImage::Format_ARGB32_Premultiplied};
    bitmap.fill(Qt::transparent);
    QPainter painter{&bitmap};
    painter.setOpacity(opacity);
    drawing.render(&painter);
    return bitmap;
}

// Kept, since the control panel makes its buttons anew for every image.
QPixmap ButtonBitmap(const QString& name, QSize pixels, Look look) {
    // The look is part of the key because it changes both opacity and face: "Open" at 48 pixels,
    // pushed, is kept as "Open 48 3".
    const QString key = QString{"%1 %2 %3"}.arg(name).arg(pixels.width()).arg(qToUnderlying(look));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QSvgRenderer drawing{PicturePath(name)};
        QImage bitmap = Render(drawing, pixels, look == Look::Disabled ? kDisabledOpacity : 1);
        ReplaceBitmapKeyColor(bitmap, FaceColour(look));
        pixmap = QPixmap::fromImage(bitmap);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

}  // namespace

QColor FaceColour(Look look) {
    if (look == Look::Pushed) return kPushedColour;
    return look == Look::Hover ? kHoverColour : kFaceColour;
}

QString PicturePath(const QString& name) { return ":/pictures/" + name.toLower() + ".svg"; }

void ReplaceBitmapKeyColor(QImage& bitmap, const QColor& face) {
    // The pixels are handled as 32-bit words, so an image of another depth stays unchanged. Rows
    // of such words need no padding, hence the byte count divided by four is exactly the number of
    // pixels.
    if (bitmap.depth() != 32) return;
    auto* pixels = reinterpret_cast<QRgb*>(bitmap.bits());
    // A copy, because the loop overwrites the top-left pixel first.
    const QRgb key = pixels[0];
    std::replace(pixels, pixels + bitmap.sizeInBytes() / sizeof(QRgb), key, face.rgb());
}

QIcon LoadButtonPicture(const QString& name, QSize size) {
    if (!QFile::exists(PicturePath(name))) return {};
    if (size.isEmpty()) size = QSvgRenderer{PicturePath(name)}.defaultSize();

    QIcon icon;
    // The set drops duplicates: on a screen of ratio 2.0 a 32-pixel picture is made at 32, 48 and
    // 64 pixels, once each.
    for (const double ratio : std::set{1.0, 1.5, 2.0, qGuiApp->devicePixelRatio()}) {
        for (const IconSlot& slot : kIconSlots) {
            icon.addPixmap(ButtonBitmap(name, size * ratio, slot.look), slot.mode, slot.state);
        }
    }
    return icon;
}

QIcon LoadWindowIcon(const QString& name) {
    QSvgRenderer drawing{PicturePath(name)};
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128}) {
        icon.addPixmap(QPixmap::fromImage(Render(drawing, {side, side})));
    }
    return icon;
}

}  // namespace odentra
