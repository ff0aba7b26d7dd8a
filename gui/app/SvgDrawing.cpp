/*
 * Fits a drawing's size into a square or box, paints it, and names the file of its ready pictures.
 */
#include "app/SvgDrawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tavimo {

QSize DrawnSize(QSize drawingSize, QSize asked) {
    if (!drawingSize.isNull()) {
        // A 48x24 drawing asked for at 32x32 becomes 32x16.
        drawingSize.scale(asked, Qt::KeepAspectRatio);
    }
    return drawingSize.isEmpty() ? QSize() : drawingSize;
}

QImage DrawSvg(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so they are cleared before painting.
    image.fill(0x00000000);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QString BakedPicturesPath(const QString& file) {
    // ":/icons/save.svg" -> ":/baked/icons/save.svg.pictures"
    return QStringLiteral(":/baked/") + file.mid(2) + QStringLiteral(".pictures");
}

}  // namespace tavimo
