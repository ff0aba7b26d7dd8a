/*
 * Draws the notebook artwork in code, so no image files are loaded. Each helper paints one
 * finished picture from fixed coordinates and colours and shares nothing with the others, so they
 * could run in any order. The paper is built in a QImage, because its texture is set pixel by
 * pixel, and converted at the end; the others are painted straight onto a transparent pixmap.
 * DrawPadPictures bundles the results for the view, which makes them once and reuses them at each
 * repaint.
 */
#include "documents/PadPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdint>

#include "documents/PadLayout.h"

namespace tavimo {
namespace {

QPixmap Blank(int width, int height) {
    // A new QPixmap has undefined content, so it must be filled before painting. The transparent
    // fill also lets the page show through around the rounded tabs and the marker.
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

// Cream paper with a faint, fixed scatter of fibres: the same tile every run, and nothing that
// crosses the tile's edge, so the tiles meet without seams.
QPixmap Paper() {
    QImage image(kPaperTileWidth, kPaperTileHeight, QImage::Format_RGB32);
    image.fill(QColor(244, 237, 219));
    // A fixed seed for the xorshift steps below makes the texture identical in each run. It must
    // not be zero: shifting and xoring zero gives zero for ever, and the scatter would vanish.
    std::uint32_t seed = 0x2545F491u;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The remainder 0 to 8 becomes a shade of -4 to 4, added equally to red, green and
            // blue so that the grain changes brightness and not hue. The base colour leaves room
            // for it: the channels stay between 215 (219 - 4) and 248 (244 + 4).
            const int shade = static_cast<int>(next() % 9) - 4;
            const QColor c = image.pixelColor(x, y);
            image.setPixelColor(x, y, QColor(c.red() + shade, c.green() + shade, c.blue() + shade));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 7; ++i) {
        // The ranges keep each fibre inside the tile. With a tile of 52 x 48, x starts at 4 to 43
        // and dx adds at most 6, so a fibre ends by 49; y starts at 4 to 41 and dy moves it by at
        // most 2, giving 2 to 43. If the lengths grow, the margins 12 and 10 must grow too, or cut
        // fibres would show as seams.
        const qreal x = 4 + static_cast<qreal>(next() % (kPaperTileWidth - 12));
        const qreal y = 4 + static_cast<qreal>(next() % (kPaperTileHeight - 10));
        const qreal dx = 2 + static_cast<qreal>(next() % 5);
        const qreal dy = static_cast<qreal>(next() % 5) - 2;
        painter.setPen(QPen(QColor(214, 200, 170, 150), 0.8));
        painter.drawLine(QPointF(x, y), QPointF(x + dx, y + dy));
    }
    return QPixmap::fromImage(image);
}

// The gutter between the pages with one ring: a punched hole at each page's edge and a steel
// loop over the gap between them.
QPixmap Ring() {
    QPixmap picture = Blank(kRingSize, kRingSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs only from left to right, so ring pictures stacked one below another join
    // into one unbroken gutter.
    QLinearGradient gutter(0, 0, kRingSize, 0);
    gutter.setColorAt(0.0, QColor(214, 204, 180));
    gutter.setColorAt(0.5, QColor(150, 138, 116));
    gutter.setColorAt(1.0, QColor(214, 204, 180));
    painter.fillRect(picture.rect(), gutter);
    // The holes.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 60, 48));
    painter.drawEllipse(QRectF(1.5, 17, 6, 6));
    painter.drawEllipse(QRectF(22.5, 17, 6, 6));
    // The loop's shadow on the paper, then the loop.
    QPainterPath loop;
    // The loop starts and ends at the centres of the two holes, (4.5, 20) and (25.5, 20), so
    // moving a hole means moving the matching end of the curve. The control points at y = 3 pull
    // its top up to y = 7.25, not to 3.
    loop.moveTo(4.5, 20);
    loop.cubicTo(4.5, 3, 25.5, 3, 25.5, 20);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 50, 40, 90), 4.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(loop.translated(1.2, 1.5));
    QLinearGradient steel(0, 6, 0, 20);
    steel.setColorAt(0.0, QColor(250, 250, 252));
    steel.setColorAt(0.45, QColor(168, 172, 182));
    steel.setColorAt(1.0, QColor(96, 100, 112));
    painter.setPen(QPen(QBrush(steel), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(loop);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath shine;
    shine.moveTo(9, 10.5);
    shine.cubicTo(12, 7.5, 18, 7.5, 21, 10.5);
    painter.drawPath(shine);
    return picture;
}

// A grey index tab with its digit, rounded on the side that stands out from the page.
QPixmap Tab(int digit, bool outLeft) {
    constexpr int kWidth = 20;
    constexpr int kHeight = 36;
    QPixmap picture = Blank(kWidth, kHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on pixel centres, from 0.5 to 19.5 across,
    // so it is sharp and is not cut off at the picture's edge.
    const QRectF body(0.5, 0.5, kWidth - 1, kHeight - 1);
    QPainterPath shape;
    constexpr qreal r = 7;
    if (outLeft) {
        shape.moveTo(body.right(), body.top());
        shape.lineTo(body.left() + r, body.top());
        shape.quadTo(body.left(), body.top(), body.left(), body.top() + r);
        shape.lineTo(body.left(), body.bottom() - r);
        shape.quadTo(body.left(), body.bottom(), body.left() + r, body.bottom());
        shape.lineTo(body.right(), body.bottom());
    } else {
        shape.moveTo(body.left(), body.top());
        shape.lineTo(body.right() - r, body.top());
        shape.quadTo(body.right(), body.top(), body.right(), body.top() + r);
        shape.lineTo(body.right(), body.bottom() - r);
        shape.quadTo(body.right(), body.bottom(), body.right() - r, body.bottom());
        shape.lineTo(body.left(), body.bottom());
    }
    shape.closeSubpath();
    QLinearGradient grey(0, 0, kWidth, 0);
    // The darker grey belongs to the outer, rounded edge, so the two stops swap ends with the side
    // the tab stands out on.
    grey.setColorAt(outLeft ? 0.0 : 1.0, QColor(150, 154, 162));
    grey.setColorAt(outLeft ? 1.0 : 0.0, QColor(206, 209, 214));
    painter.setPen(QPen(QColor(92, 96, 104), 1));
    painter.setBrush(grey);
    painter.drawPath(shape);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(QColor(36, 38, 44));
    // Leaving 3 pixels out on the page side centres the digit at 8.5 or 11.5 instead of 10, a
    // little towards the rounded edge.
    const QRectF label =
        outLeft ? QRectF(0, 0, kWidth - 3, kHeight) : QRectF(3, 0, kWidth - 3, kHeight);
    painter.drawText(label, Qt::AlignCenter, QString::number(digit));
    return picture;
}

// The active-page marker: a bee on top, a green tick, and a small pad at the foot.
QPixmap Marker() {
    constexpr int kWidth = 16;
    constexpr int kHeight = 40;
    QPixmap picture = Blank(kWidth, kHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Bee: wings, striped body, head.
    painter.setPen(QPen(QColor(120, 140, 170), 0.7));
    painter.setBrush(QColor(225, 238, 255, 220));
    painter.drawEllipse(QRectF(2.5, 0.5, 6, 5));
    painter.drawEllipse(QRectF(7.5, 0.5, 6, 5));
    painter.setPen(QPen(QColor(60, 40, 0), 0.8));
    painter.setBrush(QColor(250, 196, 30));
    const QRectF body(2, 4, 11, 7.5);
    painter.drawEllipse(body);
    painter.save();
    QPainterPath clip;
    clip.addEllipse(body);
    // The stripes are plain rectangles taller than the body, and the clip trims them to its
    // ellipse. The save and restore around them lift the clip again; otherwise the head, tick and
    // pad would be cut away as well.
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 30, 10));
    painter.drawRect(QRectF(5, 3, 1.8, 10));
    painter.drawRect(QRectF(8.6, 3, 1.8, 10));
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 30, 10));
    painter.drawEllipse(QRectF(12, 5.7, 3.6, 3.6));
    // Tick.
    QPainterPath tick;
    tick.moveTo(2.5, 19.5);
    tick.lineTo(6.5, 24);
    tick.lineTo(13.5, 14.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 140, 60), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    // Small pad: a sheet with lines and a red binding strip.
    const QRectF sheet(2.5, 27.5, 11, 12);
    painter.setPen(QPen(QColor(110, 100, 80), 0.8));
    painter.setBrush(QColor(255, 252, 236));
    painter.drawRect(sheet);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 60, 50));
    painter.drawRect(QRectF(2.5, 27.5, 11, 2.5));
    painter.setPen(QPen(QColor(150, 180, 215), 0.8));
    // Gives three lines, at y = 32.5, 34.7 and 36.9; the next, 39.1, would touch the sheet's lower
    // border.
    for (qreal y = 32.5; y < 39; y += 2.2) {
        painter.drawLine(QPointF(4, y), QPointF(12, y));
    }
    return picture;
}

}  // namespace

PadPictures DrawPadPictures() {
    // The order must follow the fields of PadPictures. They all have the same type, so the
    // compiler would not notice two swapped pictures.
    return {Paper(), Ring(), Tab(1, true), Tab(2, false), Marker()};
}

}  // namespace tavimo
