/*
 * Paints the extension buttons' arrows itself and passes other standard icons to the base style.
 * Each icon gets a normal and a disabled pixmap at four sizes, coloured from the application's
 * palette at the time of the call.
 */
#include "app/ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tavimo {
namespace {

// Two chevrons pointing right (or down), in the colour of button text.
QPixmap Chevrons(int size, bool down, const QColor& colour) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The line is a ninth of the size, but at least 1: 12 gives about 1.3.
    p.setPen(QPen(colour, std::max(1.0, size / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (down) {
        // A point is rotated first and shifted second, so (x, y) ends at (size - y, x). At size 16
        // the first tip, (7.2, 8), lands on (8, 7.2); without the shift it would fall left of the
        // pixmap.
        p.translate(size, 0);
        p.rotate(90);
    }
    const qreal s = size;
    for (const qreal x : {s * 0.25, s * 0.5}) {
        QPainterPath chevron;
        chevron.moveTo(x, s * 0.28);
        chevron.lineTo(x + s * 0.2, s * 0.5);
        chevron.lineTo(x, s * 0.72);
        p.drawPath(chevron);
    }
    return pixmap;
}

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton) {
        const bool down = standardIcon == SP_ToolBarVerticalExtensionButton;
        const QPalette palette = QApplication::palette();
        QIcon icon;
        for (const int size : {12, 16, 24, 32}) {
            icon.addPixmap(Chevrons(size, down, palette.color(QPalette::ButtonText)));
            icon.addPixmap(
                Chevrons(size, down, palette.color(QPalette::Disabled, QPalette::ButtonText)),
                QIcon::Disabled);
        }
        return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace tavimo
