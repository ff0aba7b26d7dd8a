#include "app/CommandIcons.h"

#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <iterator>

#include "app/CommandTable.h"

namespace tavimo {
namespace {

const QColor kInk(0x2b, 0x3a, 0x55);
const QColor kBee(0xf2, 0xb1, 0x1c);
const QColor kAccent(0x2f, 0x80, 0xc9);
const QColor kGreen(0x3a, 0x9a, 0x5b);
const QColor kRed(0xc8, 0x46, 0x3c);

void Page(QPainter& p, QRectF r, const QColor& fill = Qt::white) {
    QPainterPath path;
    const qreal fold = r.width() * 0.28;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setBrush(fill);
    p.drawPath(path);
    for (int i = 1; i <= 3; ++i) {
        const qreal y = r.top() + r.height() * (0.3 + 0.18 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.2, y), QPointF(r.right() - r.width() * 0.2, y));
    }
}

void Bee(QPainter& p, QRectF r) {
    p.setBrush(QColor(0xd8, 0xe8, 0xf6));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.28, r.top(), r.width() * 0.3, r.height() * 0.42));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.5, r.top(), r.width() * 0.3, r.height() * 0.42));
    const QRectF body(r.left() + r.width() * 0.12, r.top() + r.height() * 0.3, r.width() * 0.76,
                      r.height() * 0.6);
    p.setBrush(kBee);
    p.drawEllipse(body);
    p.save();
    p.setClipRect(body);
    p.setPen(QPen(kInk, r.width() * 0.1));
    for (qreal x : {0.4, 0.6}) {
        p.drawLine(QPointF(r.left() + r.width() * x, body.top()),
                   QPointF(r.left() + r.width() * x, body.bottom()));
    }
    p.restore();
}

void Letters(QPainter& p, QRectF r, const QString& text, const QColor& color) {
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(qMax(6, int(r.height() * (text.size() > 2 ? 0.42 : 0.6))));
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

void Draw(QPainter& p, int command, QRectF r) {
    const qreal w = r.width();
    p.setPen(QPen(kInk, qMax(1.0, w / 20.0)));
    switch (command) {
        case cmd::kDictionaryBee:
            Bee(p, r.adjusted(0, 0, 0, -w * 0.25));
            Letters(p, r.adjusted(0, w * 0.55, 0, 0), QStringLiteral("ABC"), kInk);
            break;
        case cmd::kTextBee:
            Page(p, r.adjusted(w * 0.05, w * 0.2, -w * 0.35, 0));
            Bee(p, QRectF(r.left() + w * 0.45, r.top(), w * 0.55, w * 0.5));
            break;
        case cmd::kBrowse: {
            p.setBrush(QColor(0xd8, 0xe8, 0xf6));
            p.drawEllipse(QRectF(r.left() + w * 0.1, r.top() + w * 0.1, w * 0.55, w * 0.55));
            p.setPen(QPen(kInk, w / 9.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + w * 0.58, r.top() + w * 0.58),
                       QPointF(r.right() - w * 0.08, r.bottom() - w * 0.08));
            break;
        }
        case cmd::kDictionaryEditor:
            p.setBrush(QColor(0x8a, 0x5a, 0x3c));
            p.drawRect(r.adjusted(w * 0.12, w * 0.1, -w * 0.12, -w * 0.1));
            Letters(p, r, QStringLiteral("Aa"), Qt::white);
            break;
        case cmd::kMakeList:
            Page(p, r.adjusted(w * 0.15, w * 0.05, -w * 0.15, -w * 0.05));
            p.setPen(QPen(kGreen, w / 8.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + w * 0.3, r.top() + w * 0.55),
                       QPointF(r.left() + w * 0.45, r.top() + w * 0.72));
            p.drawLine(QPointF(r.left() + w * 0.45, r.top() + w * 0.72),
                       QPointF(r.left() + w * 0.75, r.top() + w * 0.35));
            break;
        case cmd::kOpenScrapPad:
            Page(p, r.adjusted(w * 0.15, w * 0.05, -w * 0.15, -w * 0.05), QColor(0xff, 0xf4, 0xb0));
            break;
        case cmd::kNewList:
            Page(p, r.adjusted(w * 0.15, w * 0.05, -w * 0.15, -w * 0.05));
            Letters(p, QRectF(r.left() + w * 0.45, r.top() + w * 0.45, w * 0.55, w * 0.55),
                    QStringLiteral("+"), kGreen);
            break;
        case cmd::kOpenList:
            p.setBrush(QColor(0xf5, 0xcf, 0x6b));
            p.drawRect(r.adjusted(w * 0.08, w * 0.3, -w * 0.08, -w * 0.12));
            p.drawRect(QRectF(r.left() + w * 0.08, r.top() + w * 0.2, w * 0.35, w * 0.12));
            break;
        case cmd::kSave:
            p.setBrush(kAccent);
            p.drawRoundedRect(r.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1), w * 0.08, w * 0.08);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(r.left() + w * 0.28, r.top() + w * 0.1, w * 0.44, w * 0.3));
            break;
        case cmd::kCloseActive:
            Page(p, r.adjusted(w * 0.15, w * 0.05, -w * 0.15, -w * 0.05));
            p.setPen(QPen(kRed, w / 8.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + w * 0.35, r.top() + w * 0.45),
                       QPointF(r.left() + w * 0.65, r.top() + w * 0.75));
            p.drawLine(QPointF(r.left() + w * 0.65, r.top() + w * 0.45),
                       QPointF(r.left() + w * 0.35, r.top() + w * 0.75));
            break;
        case cmd::kHistoryReport:
        case cmd::kLastDictList:
        case cmd::kLastDictListAttempts:
        case cmd::kLastTextList:
        case cmd::kLastTextListAttempts: {
            const bool text =
                command == cmd::kLastTextList || command == cmd::kLastTextListAttempts;
            Page(p, r.adjusted(w * 0.12, w * 0.05, -w * 0.12, -w * 0.05),
                 text ? QColor(0xe6, 0xf2, 0xe6) : Qt::white);
            if (command == cmd::kHistoryReport) {
                p.setBrush(kAccent);
                for (int i = 0; i < 3; ++i) {
                    const qreal h = w * (0.15 + 0.12 * i);
                    p.drawRect(QRectF(r.left() + w * (0.28 + 0.16 * i), r.bottom() - w * 0.12 - h,
                                      w * 0.12, h));
                }
            } else if (command == cmd::kLastDictListAttempts ||
                       command == cmd::kLastTextListAttempts) {
                Letters(p, QRectF(r.left() + w * 0.4, r.top() + w * 0.4, w * 0.6, w * 0.6),
                        QStringLiteral("?"), kRed);
            }
            break;
        }
        case cmd::kPrint:
            p.setBrush(QColor(0xdd, 0xdd, 0xdd));
            p.drawRect(r.adjusted(w * 0.08, w * 0.35, -w * 0.08, -w * 0.2));
            p.setBrush(Qt::white);
            p.drawRect(r.adjusted(w * 0.25, w * 0.1, -w * 0.25, -w * 0.6));
            p.drawRect(r.adjusted(w * 0.25, w * 0.6, -w * 0.25, -w * 0.05));
            break;
        case cmd::kUndo: {
            QPainterPath arc;
            arc.moveTo(r.left() + w * 0.25, r.top() + w * 0.45);
            arc.cubicTo(r.left() + w * 0.4, r.top() + w * 0.15, r.right() - w * 0.1,
                        r.top() + w * 0.3, r.right() - w * 0.2, r.bottom() - w * 0.2);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kInk, w / 9.0, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(arc);
            p.drawLine(QPointF(r.left() + w * 0.25, r.top() + w * 0.45),
                       QPointF(r.left() + w * 0.15, r.top() + w * 0.2));
            p.drawLine(QPointF(r.left() + w * 0.25, r.top() + w * 0.45),
                       QPointF(r.left() + w * 0.5, r.top() + w * 0.4));
            break;
        }
        case cmd::kCut:
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(r.left() + w * 0.12, r.bottom() - w * 0.35, w * 0.25, w * 0.25));
            p.drawEllipse(QRectF(r.right() - w * 0.37, r.bottom() - w * 0.35, w * 0.25, w * 0.25));
            p.drawLine(QPointF(r.left() + w * 0.32, r.bottom() - w * 0.32),
                       QPointF(r.right() - w * 0.3, r.top() + w * 0.1));
            p.drawLine(QPointF(r.right() - w * 0.32, r.bottom() - w * 0.32),
                       QPointF(r.left() + w * 0.3, r.top() + w * 0.1));
            break;
        case cmd::kCopy:
            Page(p, r.adjusted(w * 0.05, w * 0.05, -w * 0.35, -w * 0.3));
            Page(p, r.adjusted(w * 0.35, w * 0.3, -w * 0.05, -w * 0.02));
            break;
        case cmd::kPaste:
            p.setBrush(QColor(0xc8, 0x9b, 0x6b));
            p.drawRect(r.adjusted(w * 0.12, w * 0.15, -w * 0.25, -w * 0.05));
            Page(p, r.adjusted(w * 0.4, w * 0.35, -w * 0.05, -w * 0.02));
            break;
        case cmd::kBulkTransfer:
            Page(p, r.adjusted(w * 0.02, w * 0.05, -w * 0.5, -w * 0.1));
            p.setBrush(QColor(0x8a, 0x5a, 0x3c));
            p.drawRect(r.adjusted(w * 0.6, w * 0.2, -w * 0.02, -w * 0.1));
            p.setPen(QPen(kGreen, w / 9.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + w * 0.4, r.top() + w * 0.5),
                       QPointF(r.left() + w * 0.62, r.top() + w * 0.5));
            break;
        case cmd::kDownload:
            p.setPen(QPen(kAccent, w / 8.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.center().x(), r.top() + w * 0.1),
                       QPointF(r.center().x(), r.top() + w * 0.65));
            p.drawLine(QPointF(r.center().x(), r.top() + w * 0.65),
                       QPointF(r.left() + w * 0.25, r.top() + w * 0.4));
            p.drawLine(QPointF(r.center().x(), r.top() + w * 0.65),
                       QPointF(r.right() - w * 0.25, r.top() + w * 0.4));
            p.setPen(QPen(kInk, w / 10.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + w * 0.15, r.bottom() - w * 0.12),
                       QPointF(r.right() - w * 0.15, r.bottom() - w * 0.12));
            break;
        case cmd::kHelpTopics:
        case cmd::kContextHelp:
            p.setBrush(kAccent);
            p.drawEllipse(r.adjusted(w * 0.08, w * 0.08, -w * 0.08, -w * 0.08));
            Letters(p, r, QStringLiteral("?"), Qt::white);
            if (command == cmd::kContextHelp) {
                p.setPen(QPen(kInk, 1));
                p.setBrush(Qt::white);
                QPainterPath arrow;
                arrow.moveTo(r.left(), r.top());
                arrow.lineTo(r.left() + w * 0.4, r.top() + w * 0.15);
                arrow.lineTo(r.left() + w * 0.15, r.top() + w * 0.4);
                arrow.closeSubpath();
                p.drawPath(arrow);
            }
            break;
        default:
            Letters(p, r, QStringLiteral("?"), kInk);
            break;
    }
}

QPixmap Render(int command, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, command, QRectF(1, 1, size - 2, size - 2));
    return pixmap;
}

// The pictures of a command at the sizes offered, each drawn when it is first asked for: the
// menus and toolbars hold some seventy commands, and drawing every size of them all would slow
// the start. An icon asked for at one of its sizes finds that size drawn, as it would among all
// of them; at any other size (a scaled screen) all are drawn and the icon picks as it always did.
class CommandIconEngine final : public QIconEngine {
  public:
    explicit CommandIconEngine(int command) : m_command(command) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        drawn(rect.size(),
              painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0)
            .paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawn(size, 1.0).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return drawn(size, scale).pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawn(size, 1.0).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kSizes) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new CommandIconEngine(*this); }
    QString key() const override { return QStringLiteral("tavimo-command"); }
    bool isNull() override { return false; }

  private:
    static constexpr int kSizes[] = {16, 20, 24, 32, 48};

    // The icon holding the pictures an answer at `size` (times `scale`) needs.
    const QIcon& drawn(const QSize& size, qreal scale) {
        const int side = size.width();
        const bool offered =
            scale == 1.0 && size.height() == side &&
            std::find(std::begin(kSizes), std::end(kSizes), side) != std::end(kSizes);
        for (int i = 0; i < 5; ++i) {
            if (!m_done[i] && (!offered || kSizes[i] == side)) {
                m_drawn.addPixmap(Render(m_command, kSizes[i]));
                m_done[i] = true;
            }
        }
        return m_drawn;
    }

    int m_command;
    QIcon m_drawn;
    bool m_done[5] = {};
};

}  // namespace

QIcon CommandIcon(int command) {
    return QIcon(new CommandIconEngine(command));
}

QPixmap ProgramPicture(int size) {
    return Render(cmd::kDictionaryBee, size);
}

}  // namespace tavimo
