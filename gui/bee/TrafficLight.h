#pragma once

#include <QWidget>

namespace tavimo {

// The bee's traffic light: three lamps, one lit: 0 red, 1 amber, 2 green.
class TrafficLight : public QWidget {
    Q_OBJECT
  public:
    explicit TrafficLight(QWidget* parent = nullptr);

    void SetState(int state);
    int state() const { return m_state; }

    QSize sizeHint() const override { return {36, 96}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void describeState();

    int m_state = 0;
};

}  // namespace tavimo
