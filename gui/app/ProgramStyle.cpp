#include "app/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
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

// The chevrons as an icon drawn in the application palette's button text colour of the moment
// (its disabled one for a disabled button), so that they follow a change of palette.
class ChevronsEngine final : public QIconEngine {
  public:
    explicit ChevronsEngine(bool down) : m_down(down) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (size.isEmpty()) {
            return {};
        }
        const QPalette palette = QApplication::palette();
        return Chevrons(std::min(size.width(), size.height()), m_down,
                        palette.color(mode == QIcon::Disabled ? QPalette::Disabled
                                                              : QPalette::Active,
                                      QPalette::ButtonText));
    }
    QIconEngine* clone() const override { return new ChevronsEngine(m_down); }

  private:
    bool m_down;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton) {
        return QIcon(new ChevronsEngine(standardIcon == SP_ToolBarVerticalExtensionButton));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace tavimo
