#pragma once

#include <QPixmap>
#include <QWidget>

namespace tavimo {

// The browse dialog's status strip: one 398 x 38 picture in three colour schemes (0 green while
// a show or test runs, 1 yellow in bee mode while idle, 2 black when stopped), a framed group of
// three bars in the middle and a lamp at the right end.
class BrowseStatusStrip : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 398;
    static constexpr int kHeight = 38;

    explicit BrowseStatusStrip(QWidget* parent = nullptr);

    void SetColour(int colour);
    int colour() const { return m_colour; }

    static QPixmap Picture(int colour);

    QSize sizeHint() const override { return QSize(kWidth + 2, kHeight + 3); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void describeColour();

    int m_colour = 2;
};

}  // namespace tavimo
