#pragma once

#include <QSlider>

#include "bee/BeePalette.h"

namespace tavimo {

// The bee's progress slider: a tick at every position, the numbers under the track, a 3-D
// track and a pointed thumb filled with a checker, all in the colours of the window's scheme.
class BeeProgressSlider : public QSlider {
    Q_OBJECT
  public:
    explicit BeeProgressSlider(QWidget* parent = nullptr);

    void SetScheme(const BeeScheme& scheme);
    // Where number or position `k` is drawn: the track's left end + (k - 1) x spacing.
    int PositionX(int k) const;
    int Spacing() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int TrackLeft() const { return 8; }
    int TrackWidth() const { return width() - 16; }

    BeeScheme m_scheme;
};

}  // namespace tavimo
