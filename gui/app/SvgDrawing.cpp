/*
 * Holds the arithmetic for drawing an SVG picture at a given size and in a given ink colour. The
 * ink can be set in two ways: in the SVG text before it is drawn, or by mixing two finished
 * pictures, pixel by pixel.
 */
#include "app/SvgDrawing.h"

#include <cstring>

namespace tavimo {

QSize DrawnSize(QSize drawingSize, QSize asked) {
    if (!drawingSize.isNull()) {
        // A 32 by 16 drawing asked for at 24 by 24 comes out as 24 by 12.
        drawingSize.scale(asked, Qt::KeepAspectRatio);
    }
    return drawingSize.isEmpty() ? QSize() : drawingSize;
}

QByteArray WithInk(QByteArray svg, const QColor& ink) {
    return svg.replace(kDrawingInk, ink.name(QColor::HexRgb).toLatin1());
}

QString BakedPicturesPath(const QString& file) {
    // ":/icons/save.svg" -> ":/baked/icons/save.svg.pictures"
    return QStringLiteral(":/baked/") + file.mid(2) + QStringLiteral(".pictures");
}

QImage InkedPicture(const uchar* black, const uchar* white, QSize size, const QColor& ink) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int ink_[3] = {ink.red(), ink.green(), ink.blue()};
    const qsizetype count = qsizetype{size.width()} * size.height();
    auto* out = reinterpret_cast<QRgb*>(image.bits());
    for (qsizetype i = 0; i < count; ++i) {
        QRgb b = 0;
        QRgb w = 0;
        // Copied bytewise because the source pointers need not be aligned for a 32-bit read.
        std::memcpy(&b, black + i * 4, 4);
        std::memcpy(&w, white + i * 4, 4);
        const int lo[3] = {qRed(b), qGreen(b), qBlue(b)};
        const int hi[3] = {qRed(w), qGreen(w), qBlue(w)};
        int c[3];
        for (int k = 0; k < 3; ++k) {
            // Adding 127 rounds to the nearest value: with lo 0, hi 128 and ink 43, (5504 + 127) /
            // 255 gives 22, where plain division would give 21.
            c[k] = lo[k] + ((hi[k] - lo[k]) * ink_[k] + 127) / 255;
        }
        out[i] = qRgba(c[0], c[1], c[2], qAlpha(b));
    }
    return image;
}

}  // namespace tavimo
