/*
 * Shows a coloured strip with three bars and a lamp, and keeps a matching description for
 * accessibility tools. SetColour stores the colour number, from which both the description and the
 * next painting are taken. The drawing is built anew on each paint event, so there is no cached
 * picture to refresh.
 */
#include "browse/BrowseStatusStrip.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

#include "app/AccessibleState.h"
#include "strings/AccessibilityStrings.h"

namespace tavimo {

BrowseStatusStrip::BrowseStatusStrip(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    setAccessibleName(UiText(ids::kAccStrip));
    // Gives the strip a description for its starting colour, before any SetColour call.
    describeColour();
}

// The number is stored first because describeColour() reads it; update() only queues the repaint.
void BrowseStatusStrip::SetColour(int colour) {
    m_colour = colour;
    describeColour();
    update();
}

void BrowseStatusStrip::describeColour() {
    // The order must match the schemes in Picture(): 0 green, 1 yellow, 2 black.
    const int text[] = {ids::kAccStripGreen, ids::kAccStripYellow, ids::kAccStripBlack};
    DescribeState(this, UiText(text[std::clamp(m_colour, 0, 2)]));
}

QPixmap BrowseStatusStrip::Picture(int colour) {
    struct Scheme {
        QColor base, bar, lamp;
    };
    const Scheme schemes[] = {
        {QColor(24, 96, 48), QColor(96, 220, 120), QColor(80, 255, 110)},
        {QColor(150, 120, 10), QColor(255, 214, 40), QColor(255, 236, 90)},
        {QColor(22, 22, 26), QColor(70, 70, 78), QColor(60, 60, 64)},
    };
    const Scheme& s = schemes[colour >= 0 && colour <= 2 ? colour : 2];
    QPixmap pixmap(kWidth, kHeight);
    // A new pixmap's contents are undefined, and the rounded corners leave some pixels unpainted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel outline on whole pixels, keeping it sharp.
    const QRectF all(0.5, 0.5, kWidth - 1, kHeight - 1);
    QLinearGradient body(all.topLeft(), all.bottomLeft());
    body.setColorAt(0, s.base.lighter(135));
    body.setColorAt(0.5, s.base);
    body.setColorAt(1, s.base.darker(140));
    p.setPen(QPen(s.base.darker(200), 1));
    p.setBrush(body);
    p.drawRoundedRect(all, 6, 6);

    // The framed group of three bars in the middle.
    const QRectF group(kWidth / 2.0 - 90, 7, 180, kHeight - 14);
    p.setPen(QPen(s.base.darker(220), 1.5));
    p.setBrush(s.base.darker(160));
    p.drawRoundedRect(group, 4, 4);
    for (int i = 0; i < 3; ++i) {
        // Bars start 10, 65 and 120 into the 180-wide group, leaving 10 at both ends.
        const QRectF bar(group.left() + 10 + i * 55, group.top() + 6, 50, group.height() - 12);
        QLinearGradient shine(bar.topLeft(), bar.bottomLeft());
        shine.setColorAt(0, s.bar.lighter(130));
        shine.setColorAt(1, s.bar.darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawRoundedRect(bar, 2, 2);
    }

    // The lamp at the right end.
    const QPointF centre(kWidth - 24, kHeight / 2.0);
    // The glow's centre sits up and left of the lamp's, like a reflected light.
    QRadialGradient glow(centre - QPointF(3, 3), 13);
    glow.setColorAt(0, s.lamp.lighter(160));
    glow.setColorAt(1, s.lamp.darker(150));
    p.setPen(QPen(s.base.darker(220), 1.5));
    p.setBrush(glow);
    p.drawEllipse(centre, 11, 11);
    return pixmap;
}

void BrowseStatusStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, Picture(m_colour));
}

}  // namespace tavimo
