#pragma once

#include <QBrush>
#include <QColor>
#include <QSlider>

namespace tavimo {

// The letter slider of the browse dialog: a horizontal slider of 676 positions, one per
// two-letter bucket, that paints itself: the 26 letters "a" to "z" spread evenly along its
// channel, the ticks, a framed channel and a pentagon thumb, solid while the slider has the
// keyboard focus and checkered otherwise. A new control paints red text on green until its owner
// sets colours. Positions the user chooses (mouse, keys, wheel) are told with positionChosen;
// setValue from the program tells nothing.
class LetterSlider : public QSlider {
    Q_OBJECT
  public:
    static constexpr int kTickSpacing = 26;

    explicit LetterSlider(QWidget* parent = nullptr);

    // The background (also the light colour of the thumb's pattern) and the text colour.
    void SetColours(const QColor& background, const QColor& text);
    // The thumb's fill, the dark colour of its pattern and the lower-right edge of the channel.
    void SetThumbColour(const QColor& thumb);

    const QColor& backgroundColour() const { return m_background; }
    const QColor& textColour() const { return m_text; }
    const QColor& thumbColour() const { return m_thumb; }

    // The channel's rectangle and the thumb's rectangle at the current position (widget
    // coordinates), and the cell in which letter `index` (0 to 25) is drawn.
    QRect channelRect() const;
    QRect thumbRect() const;
    QRect letterCell(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void positionChosen(int position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    int valueAt(int x) const;
    void choose(int position);

    QColor m_background{0, 255, 0};
    QColor m_text{255, 0, 0};
    QColor m_thumb{90, 140, 106};
    QBrush m_backgroundBrush{m_background};
    QBrush m_thumbBrush{m_thumb};
    QBrush m_patternBrush;
};

}  // namespace tavimo
