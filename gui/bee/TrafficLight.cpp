/*
 * Paints a three-lamp signal from one stored state and keeps its spoken description in step. The
 * constructor describes the starting state. SetState stores, describes and repaints a changed one,
 * which paintEvent only reads.
 */
#include "bee/TrafficLight.h"

#include <QPainter>
#include <algorithm>

#include "app/AccessibleState.h"
#include "strings/AccessibilityStrings.h"

namespace tavimo {

TrafficLight::TrafficLight(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    setAccessibleName(UiText(ids::kAccTrafficLight));
    describeState();
}

void TrafficLight::SetState(int state) {
    if (state != m_state) {
        m_state = state;
        describeState();
        // Drawn at once: the bee may block (a sound, a wait) right after changing it.
        repaint();
    }
}

void TrafficLight::describeState() {
    // Same order as the lamps in paintEvent; the clamp below turns a state of 5 into index 2.
    const int text[] = {ids::kAccLightRed, ids::kAccLightAmber, ids::kAccLightGreen};
    // A screen reader announces the new colour as it changes.
    DescribeState(this, UiText(text[std::clamp(m_state, 0, 2)]));
}

void TrafficLight::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(QColor(45, 45, 50));
    p.drawRoundedRect(body, 7, 7);
    const QColor lit[] = {QColor(235, 30, 30), QColor(255, 176, 0), QColor(40, 210, 60)};
    // The 16 is four gaps of 4: above, between and below the lamps. At 36 x 96 the body is 34 x
    // 94, so both limits give 26 and the lamps start at y 5, 35 and 65.
    const qreal side = std::min(body.width() - 8, (body.height() - 16) / 3);
    for (int i = 0; i < 3; ++i) {
        const QRectF lamp(body.center().x() - side / 2, body.top() + 4 + i * (side + 4), side,
                          side);
        const QColor colour = i == m_state ? lit[i] : lit[i].darker(400);
        p.setPen(QPen(QColor(15, 15, 15), 1));
        p.setBrush(colour);
        p.drawEllipse(lamp);
    }
}

}  // namespace tavimo
