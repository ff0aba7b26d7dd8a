// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "dictionary/DictionaryFile.h"

#include "browse/LetterSlider.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>

#include "app/AccessibleState.h"
#include "strings/AccessibilityStrings.h"

namespace tavimo {
namespace {

// The horizontal layout depends on kMargin: channelRect() insets both ends by it, and the thumb,
// ticks, letters and valueAt() all measure from that rectangle.
constexpr int kMargin = 10;  // from the control's side to the channel's end
constexpr int kChannelTop = 10;
constexpr int kChannelHeight = 8;
constexpr int kThumbWidth = 16;
constexpr int kThumbHeight = 26;
// Ticks and thumb are placed from the top and the letter cells from the bottom. At 62 the thumb
// ends at row 30 and the cells start at row 32, so a smaller height makes them overlap.
constexpr int kHeight = 62;
const QColor kOutline(100, 128, 64);
const QColor kChannelLight(0, 128, 64);

// An 8 x 8 checkerboard of `dark` on `light` (rows alternately 0x55 and 0xAA).
QBrush Checkerboard(const QColor& dark, const QColor& light) {
    QImage image(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        const int row = y % 2 == 0 ? 0x55 : 0xAA;
        for (int x = 0; x < 8; ++x) {
            // Bit 7 is the leftmost pixel: 0x55 starts with `light` at x = 0 and 0xAA with `dark`,
            // which offsets neighbouring rows by one.
            const bool set = (row >> (7 - x)) & 1;
            image.setPixelColor(x, y, set ? dark : light);
        }
    }
    return QBrush(image);
}

}  // namespace

LetterSlider::LetterSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // 26 x 26 letter pairs give positions 0 to 675, so a tick interval or page step of 26 moves on
    // by one first letter.
    setRange(0, 675);
    setTickInterval(kTickSpacing);
    setTickPosition(QSlider::TicksBelow);
    setPageStep(kTickSpacing);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the widget before painting, so paintEvent() must fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // m_patternBrush has no initial value of its own; this call builds it from the default
    // colours.
    SetThumbColour(m_thumb);
    // A screen reader hears the two first letters of the words at the thumb, not a number.
    setAccessibleName(UiText(ids::kAccLetterSlider));
    const auto describe = [this] {
        const auto letters = dict::LettersOfBucket(static_cast<std::uint32_t>(value()) * 4);
        DescribeState(this, letters ? UiFormat(ids::kAccLetterSliderValue,
                                               {std::string(letters->begin(), letters->end())})
                                    : QString());
    };
    connect(this, &QSlider::valueChanged, this, describe);
    // valueChanged comes only with a change, so the starting position has to be described by hand.
    describe();
}

void LetterSlider::SetColours(const QColor& background, const QColor& text) {
    m_background = background;
    m_text = text;
    m_backgroundBrush = QBrush(background);
    // The checkerboard contains the background colour, so it is rebuilt after m_background is set;
    // the call also schedules the repaint.
    SetThumbColour(m_thumb);
}

void LetterSlider::SetThumbColour(const QColor& thumb) {
    m_thumb = thumb;
    m_thumbBrush = QBrush(thumb);
    m_patternBrush = Checkerboard(thumb, m_background);
    update();
}

QSize LetterSlider::sizeHint() const {
    return QSize(700, kHeight);
}

QSize LetterSlider::minimumSizeHint() const {
    return QSize(26 * 8 + 2 * kMargin, kHeight);
}

QRect LetterSlider::channelRect() const {
    return QRect(kMargin, kChannelTop, std::max(width() - 2 * kMargin, 8), kChannelHeight);
}

// Maps the position onto the channel with integer arithmetic. In a 700-pixel-wide control the
// channel starts at 10 and its span is 679, so position 338 gives 10 + 679 * 338 / 675 = 350, and
// the thumb's left side is 342.
QRect LetterSlider::thumbRect() const {
    const QRect channel = channelRect();
    const int span = channel.width() - 1;
    const int range = std::max(maximum() - minimum(), 1);
    const int x = channel.left() + static_cast<int>(static_cast<long long>(span) *
                                                    (sliderPosition() - minimum()) / range);
    return QRect(x - kThumbWidth / 2, channel.center().y() - kThumbHeight / 3, kThumbWidth,
                 kThumbHeight);
}

// Both edges come from the same truncated formula, so neighbouring cells meet without gap or
// overlap. At width 700 a cell is 673 / 26, about 25.9 pixels: letter 0 covers x 14 to 38 and
// letter 1 starts at 39.
QRect LetterSlider::letterCell(int index) const {
    const QRect channel = channelRect();
    const int h = height();
    const double x0 = channel.left() + 4;
    const double w = (channel.width() - 7) / 26.0;
    const int left = static_cast<int>(x0 + index * w);
    const int right = static_cast<int>(x0 + (index + 1) * w);
    return QRect(QPoint(left, h - 30), QPoint(right - 1, h - 11));
}

void LetterSlider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_backgroundBrush);

    // The channel, then its three-dimensional frame one pixel inside it.
    const QRect channel = channelRect();
    p.fillRect(channel, palette().color(QPalette::Base));
    const QRect frame = channel.adjusted(1, 1, -1, -1);
    p.setPen(kChannelLight);
    p.drawLine(frame.topLeft(), frame.topRight());
    p.drawLine(frame.topLeft(), frame.bottomLeft());
    p.setPen(m_thumb);
    p.drawLine(frame.bottomLeft(), frame.bottomRight());
    p.drawLine(frame.topRight(), frame.bottomRight());
    p.setPen(m_thumb.darker(150));
    p.drawRect(channel.adjusted(0, 0, -1, -1));

    // Ticks every 26 positions and one more at position 1, under the channel.
    p.setPen(m_text);
    const int range = std::max(maximum() - minimum(), 1);
    // The minimum is not subtracted here, so ticks line up with the thumb as long as the range
    // starts at 0.
    const auto tickX = [&](int position) {
        return channel.left() +
               static_cast<int>(static_cast<long long>(channel.width() - 1) * position / range);
    };
    const int tickTop = channel.bottom() + 4;
    for (int position = minimum(); position <= maximum(); position += kTickSpacing) {
        p.drawLine(tickX(position), tickTop, tickX(position), tickTop + 6);
    }
    p.drawLine(tickX(1), tickTop, tickX(1), tickTop + 3);

    // The letters, each centred in its cell.
    QFont font = this->font();
    font.setPixelSize(std::max(10, std::min(16, letterCell(0).width())));
    p.setFont(font);
    for (int i = 0; i < 26; ++i) {
        p.drawText(letterCell(i), Qt::AlignCenter, QString(QChar('a' + i)));
    }

    // The pentagon thumb: solid with the keyboard focus, checkered without.
    const QRect t = thumbRect();
    // QRect::right() and bottom() lie one pixel short of left + width and top + height, so the
    // edges are computed from the sizes.
    const int l = t.left();
    const int top = t.top();
    const int r = t.left() + t.width();
    const int b = t.top() + t.height();
    const int w = r - l;
    const int h = b - top;
    const QPolygon pentagon({QPoint(l + 1, top + 1), QPoint(r - 1, top + 1),
                             QPoint(r - 1, top + h / 2 - 1), QPoint(l + w / 2, b - 1),
                             QPoint(l + 1, top + h / 2 - 1)});
    // `fill` is a copy, so the shift below never builds up in m_patternBrush from one repaint to
    // the next.
    QBrush fill = hasFocus() ? m_thumbBrush : m_patternBrush;
    if (!hasFocus()) {
        fill.setTransform(QTransform::fromTranslate(r % 6, top % 6));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(fill);
    p.drawPolygon(pentagon);
}

// The inverse of thumbRect(), rounded to the nearest position by adding half the span. At width
// 700, x = 350 is offset 340, and (340 * 675 + 339) / 679 gives 338 again. A pointer beyond either
// end of the channel yields the first or last position.
int LetterSlider::valueAt(int x) const {
    const QRect channel = channelRect();
    const int span = std::max(channel.width() - 1, 1);
    const int offset = std::clamp(x - channel.left(), 0, span);
    return minimum() +
           static_cast<int>((static_cast<long long>(offset) * (maximum() - minimum()) + span / 2) /
                            span);
}

// Sets the value before emitting, so receivers of positionChosen already find the slider at the
// new position. It emits even when the value stays the same.
void LetterSlider::choose(int position) {
    setValue(position);
    emit positionChosen(value());
}

// A left press jumps straight to the pointer instead of paging towards it, and marks the slider as
// down, which is the state mouseMoveEvent() tests. Other buttons keep the QSlider behaviour.
void LetterSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    setSliderDown(true);
    choose(valueAt(event->position().toPoint().x()));
    event->accept();
}

void LetterSlider::mouseMoveEvent(QMouseEvent* event) {
    if (isSliderDown()) {
        const int v = valueAt(event->position().toPoint().x());
        // Several pixels can map to one position, so a drag reports only real changes.
        if (v != value()) {
            choose(v);
        }
    }
    event->accept();
}

// Emits no positionChosen, because the press and the moves have already reported the position.
void LetterSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (isSliderDown()) {
        setSliderDown(false);
    }
    event->accept();
}

// QSlider handles the keys and the limits. Comparing the value before and after keeps quiet for
// keys that move nothing, such as an arrow at the end of the range.
void LetterSlider::keyPressEvent(QKeyEvent* event) {
    const int before = value();
    QSlider::keyPressEvent(event);
    if (value() != before) {
        emit positionChosen(value());
    }
}

// Works as keyPressEvent() does: a turn that leaves the value unchanged is not reported.
void LetterSlider::wheelEvent(QWheelEvent* event) {
    const int before = value();
    QSlider::wheelEvent(event);
    if (value() != before) {
        emit positionChosen(value());
    }
}

}  // namespace tavimo
