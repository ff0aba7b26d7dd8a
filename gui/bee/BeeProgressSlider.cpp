#include "bee/BeeProgressSlider.h"

#include <QPainter>
#include <QPixmap>
#include <string>

#include "app/AccessibleState.h"
#include "strings/AccessibilityStrings.h"

namespace tavimo {
namespace {

constexpr int kTrackTop = 8;
constexpr int kTrackHeight = 6;
constexpr int kThumbWidth = 7;
constexpr int kThumbHeight = 18;
constexpr int kBandHeight = 20;
constexpr int kBandFromBottom = 30;

}  // namespace

BeeProgressSlider::BeeProgressSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    m_scheme = BeeColourScheme(0);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setPageStep(1);
    // It shows the bee's progress and takes no input: neither the keyboard focus nor the mouse.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(UiText(ids::kAccBeeProgress));
    const auto describe = [this] {
        DescribeState(this, UiFormat(ids::kAccBeeProgressValue,
                                     {std::to_string(value()), std::to_string(maximum())}));
    };
    connect(this, &QSlider::valueChanged, this, describe);
    connect(this, &QSlider::rangeChanged, this, describe);
    describe();
}

void BeeProgressSlider::SetScheme(const BeeScheme& scheme) {
    m_scheme = scheme;
    update();
}

int BeeProgressSlider::Spacing() const {
    const int last = std::max(maximum(), 2);
    return std::max(0, (TrackWidth() - kThumbWidth) / (last - 1));
}

int BeeProgressSlider::PositionX(int k) const {
    return TrackLeft() + (k - 1) * Spacing();
}

QSize BeeProgressSlider::sizeHint() const {
    return {400, 64};
}

QSize BeeProgressSlider::minimumSizeHint() const {
    return {200, 64};
}

void BeeProgressSlider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_scheme.background);

    // The track: a sunken 3-D frame, dark (text colour) top and left, background bottom and
    // right.
    const QRect track(TrackLeft(), kTrackTop, TrackWidth(), kTrackHeight);
    p.setPen(m_scheme.text);
    p.drawLine(track.topLeft(), track.topRight());
    p.drawLine(track.topLeft(), track.bottomLeft());
    p.setPen(m_scheme.background.lighter(140));
    p.drawLine(track.bottomLeft(), track.bottomRight());
    p.drawLine(track.topRight(), track.bottomRight());

    // A tick at every position and at the maximum.
    const int first = std::max(minimum(), 1);
    const int tickTop = kTrackTop + kThumbHeight + 2;
    p.setPen(m_scheme.text);
    for (int k = first; k <= maximum(); ++k) {
        const int x = PositionX(k) + kThumbWidth / 2;
        p.drawLine(x, tickTop, x, tickTop + 4);
    }

    // The numbers, left-aligned at their positions in a band above the bottom.
    QFont small = font();
    small.setPixelSize(11);
    p.setFont(small);
    const int bandTop = height() - kBandFromBottom;
    for (int k : SliderNumbers(maximum())) {
        p.drawText(QRect(PositionX(k), bandTop, 30, kBandHeight), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(k));
    }

    // The thumb: a pointed shape outlined in the text colour over an 8 x 8 checker of the text
    // colour and a darker shade of the background.
    QPixmap checker(8, 8);
    {
        QPainter c(&checker);
        const QColor shade = ThumbShade(m_scheme.background);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                c.setPen((x + y) % 2 == 0 ? m_scheme.text : shade);
                c.drawPoint(x, y);
            }
        }
    }
    const int x = PositionX(std::max(value(), 1));
    const int top = kTrackTop - 4;
    const QPoint thumb[] = {{x, top},
                            {x + kThumbWidth, top},
                            {x + kThumbWidth, top + kThumbHeight - 5},
                            {x + kThumbWidth / 2, top + kThumbHeight},
                            {x, top + kThumbHeight - 5}};
    p.setBrush(QBrush(checker));
    p.setPen(m_scheme.text);
    p.drawPolygon(thumb, 5);
}

}  // namespace tavimo
