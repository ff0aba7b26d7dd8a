/*
 * Draws a button from two cached pictures, made by stored makers at the button's current size and
 * made again when the size or palette changes. A push button picks its picture from the mouse
 * state and a flash timer; a latched one picks it from the state its dialog sets. Changes of state
 * also go through describeState, which keeps the checked flag and the spoken text in step with the
 * state. DrawPicture is independent of any button and paints a picture for a maker to return.
 */
#include "maintenance/TwoStateButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "app/AccessibleState.h"
#include "app/PaletteColours.h"
#include "strings/AccessibilityStrings.h"

namespace tavimo {

TwoStateButton::TwoStateButton(QWidget* parent) : QPushButton(parent) {
    m_flashEnd.setSingleShot(true);
    connect(&m_flashEnd, &QTimer::timeout, this, [this] {
        m_flashing = false;
        update();
    });
    connect(this, &QPushButton::pressed, this, &TwoStateButton::pressedChanged);
    connect(this, &QPushButton::released, this, &TwoStateButton::pressedChanged);
}

void TwoStateButton::SetImages(PictureMaker first, PictureMaker second) {
    m_first = std::move(first);
    m_second = std::move(second);
    ReloadImages();
}

void TwoStateButton::ReloadImages() {
    // Dropping both pictures first means that one without a maker ends up null, and paintEvent
    // then draws no picture for it.
    ReleaseImages();
    if (m_first) {
        m_imageB = m_first(size());
    }
    if (m_second) {
        m_imageA = m_second(size());
    }
    update();
}

void TwoStateButton::ReleaseImages() {
    m_imageA = QPixmap();
    m_imageB = QPixmap();
}

void TwoStateButton::SetLatched(bool latched) {
    m_latched = latched;
    // This must come before describeState: Qt ignores setChecked on a button that is not
    // checkable.
    setCheckable(latched);
    describeState();
    update();
}

void TwoStateButton::SetState(int state) {
    m_state = state;
    describeState();
    update();
}

void TwoStateButton::SetOnState(int state) {
    m_onState = state;
    describeState();
}

bool TwoStateButton::event(QEvent* event) {
    const bool handled = QPushButton::event(event);
    if ((event->type() == QEvent::PaletteChange ||
         event->type() == QEvent::ApplicationPaletteChange) &&
        (m_first || m_second)) {
        ReloadImages();
    }
    return handled;
}

// The base class would toggle the checked flag on a click, and it would then disagree with
// m_state.
void TwoStateButton::nextCheckState() {
    // The dialog sets the state the click leads to (or keeps it).
}

void TwoStateButton::describeState() {
    // Its picture shows a latched button's state; a screen reader is told it as the checked
    // state and in words.
    const bool on = m_state == m_onState;
    if (m_latched && isChecked() != on) {
        setChecked(on);
    }
    const QString text =
        m_latched ? UiText(on ? ids::kAccSwitchOn : ids::kAccSwitchOff) : QString();
    DescribeState(this, text);
}

TwoStateButton::Image TwoStateButton::shownImage() const {
    if (m_latched) {
        return m_state == 1 ? Image::A : Image::B;
    }
    return (isDown() || m_flashing) ? Image::A : Image::B;
}

void TwoStateButton::pressedChanged() {
    if (m_latched) {
        update();
        return;
    }
    // Qt updates isDown before it emits pressed or released, so one slot serves both. A new press
    // stops the timer left by an earlier release, which would otherwise cut the new flash short.
    if (isDown()) {
        m_pressedSince.start();
        m_flashing = true;
        m_flashEnd.stop();
    } else {
        // The pressed picture stays for at least 350 ms from the press.
        const qint64 shown = m_pressedSince.isValid() ? m_pressedSince.elapsed() : kPressedMs;
        // A release after 100 ms waits another 250 ms; one after 500 ms gives 0, and the flash
        // ends on the next pass of the event loop.
        m_flashEnd.start(static_cast<int>(std::max<qint64>(0, kPressedMs - shown)));
    }
    update();
}

void TwoStateButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    if (m_first || m_second) {
        ReloadImages();
    }
}

QSize TwoStateButton::sizeHint() const {
    const QPixmap& b = m_imageB;
    if (!b.isNull()) {
        // A pixmap's size is in device pixels, so it is divided by the ratio to give widget units.
        // Before a picture exists the font decides: a height of 16 gives 80 by 48.
        return b.size() / b.devicePixelRatio();
    }
    const int h = fontMetrics().height();
    return QSize(h * 5, h * 3);
}

void TwoStateButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap& picture = image(shownImage());
    if (!picture.isNull()) {
        // Copied from the top-left corner, without stretching.
        p.drawPixmap(0, 0, picture);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

QPixmap TwoStateButton::DrawPicture(const QSize& size, const QString& caption, Symbol symbol,
                                    bool pressed, const QColor& face, const QFont& font) {
    // At least 8 by 8, because a button with no size yet would give a null pixmap that cannot be
    // painted on.
    QPixmap pixmap(size.expandedTo(QSize(8, 8)));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pixmap.rect()).adjusted(1, 1, -1, -1);
    // A raised face runs from light at the top to dark at the bottom; a pressed one is darker at
    // the top, so it looks sunken.
    const QColor top = pressed ? face.darker(125) : face.lighter(112);
    const QColor bottom = pressed ? face.darker(105) : face.darker(112);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.setPen(QPen(face.darker(170), 1));
    p.setBrush(gradient);
    p.drawRoundedRect(r, 5, 5);

    const qreal offset = pressed ? 1.5 : 0;
    const QColor ink = face.lightness() > 128 ? QColor(0x20, 0x28, 0x38) : QColor(Qt::white);
    QFont captionFont = font;
    const QFontMetrics metrics(captionFont);
    const qreal textHeight = caption.isEmpty() ? 0 : metrics.height();
    // The symbol's square takes half the width or the height left above the caption, whichever is
    // less. For a 100 by 60 picture and a text height of 16, r is 98 by 58 and the side is min(49,
    // 34) = 34; unpressed, the symbol spans 5 to 39 and the caption starts at 40.
    const qreal iconSide = std::min(r.width() * 0.5, r.height() - textHeight - 8);
    const QRectF icon(r.center().x() - iconSide / 2 + offset, r.top() + 4 + offset, iconSide,
                      std::max<qreal>(iconSide, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(symbol == Symbol::Record ? Legible(QColor(0xd0, 0x30, 0x30), face) : ink);
    QPainterPath path;
    const qreal w = icon.width();
    switch (symbol) {
        case Symbol::Play:
            path.moveTo(icon.left() + w * 0.2, icon.top());
            path.lineTo(icon.right() - w * 0.1, icon.center().y());
            path.lineTo(icon.left() + w * 0.2, icon.bottom());
            path.closeSubpath();
            break;
        case Symbol::Stop:
            path.addRect(icon.adjusted(w * 0.15, w * 0.15, -w * 0.15, -w * 0.15));
            break;
        case Symbol::Pause:
            path.addRect(QRectF(icon.left() + w * 0.2, icon.top(), w * 0.2, w));
            path.addRect(QRectF(icon.left() + w * 0.6, icon.top(), w * 0.2, w));
            break;
        case Symbol::Record:
            path.addEllipse(icon.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1));
            break;
        case Symbol::Next:
        case Symbol::Previous: {
            const bool next = symbol == Symbol::Next;
            // x0 is the triangle's flat side and x1 its tip, where the bar begins. With an icon
            // from 0 to 40, Next runs from 4 to 30 with its bar at 30 to 36; Previous mirrors
            // this, from 36 to 10 with its bar at 4 to 10.
            const qreal x0 = next ? icon.left() + w * 0.1 : icon.right() - w * 0.1;
            const qreal x1 = next ? icon.right() - w * 0.25 : icon.left() + w * 0.25;
            path.moveTo(x0, icon.top());
            path.lineTo(x1, icon.center().y());
            path.lineTo(x0, icon.bottom());
            path.closeSubpath();
            path.addRect(next ? QRectF(x1, icon.top(), w * 0.15, w)
                              : QRectF(x1 - w * 0.15, icon.top(), w * 0.15, w));
            break;
        }
        case Symbol::Repeat: {
            p.setPen(QPen(ink, std::max<qreal>(2, w / 8)));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree: this starts at 30 degrees and sweeps
            // 300, leaving a gap of 60 at the right for the arrowhead. The arc is stroked
            // directly, since the shared path is only filled.
            p.drawArc(icon.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1), 30 * 16, 300 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            path.moveTo(icon.right() - w * 0.05, icon.top() + w * 0.2);
            path.lineTo(icon.right() - w * 0.05, icon.top() + w * 0.5);
            path.lineTo(icon.right() - w * 0.35, icon.top() + w * 0.35);
            path.closeSubpath();
            break;
        }
        case Symbol::Sound:
            path.addRect(QRectF(icon.left() + w * 0.1, icon.top() + w * 0.35, w * 0.2, w * 0.3));
            path.moveTo(icon.left() + w * 0.3, icon.top() + w * 0.35);
            path.lineTo(icon.left() + w * 0.6, icon.top() + w * 0.1);
            path.lineTo(icon.left() + w * 0.6, icon.bottom() - w * 0.1);
            path.lineTo(icon.left() + w * 0.3, icon.top() + w * 0.65);
            path.closeSubpath();
            break;
        case Symbol::Learn:
            // The ellipse ends at 0.7 of the height, just where the rectangle starts; an overlap
            // would be left unfilled by the path's odd-even rule.
            path.addEllipse(icon.adjusted(w * 0.25, 0, -w * 0.25, -w * 0.3));
            path.addRect(
                QRectF(icon.left() + w * 0.38, icon.bottom() - w * 0.3, w * 0.24, w * 0.25));
            break;
        case Symbol::None:
            break;
    }
    // For Symbol::None the path is empty and nothing is drawn here.
    p.drawPath(path);
    if (!caption.isEmpty()) {
        p.setFont(captionFont);
        p.setPen(ink);
        const QRectF text(r.left() + 2 + offset, r.bottom() - textHeight - 3 + offset,
                          r.width() - 4, textHeight);
        p.drawText(text, Qt::AlignCenter,
                   metrics.elidedText(caption, Qt::ElideRight, int(text.width())));
    }
    return pixmap;
}

}  // namespace tavimo
