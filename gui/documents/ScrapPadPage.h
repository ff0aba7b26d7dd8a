#pragma once

#include <QEvent>
#include <QPlainTextEdit>

namespace tavimo {

// Posted to the pad view when a page gets the keyboard focus (the pad's page focus message,
// 0x1685), carrying the page number.
class PadPageFocusEvent : public QEvent {
  public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 0x1685);
    explicit PadPageFocusEvent(int page) : QEvent(kType), m_page(page) {}
    int page() const { return m_page; }

  private:
    int m_page;
};

// One page of the scrap pad: a plain multi-line edit box with both scroll bars and no line
// wrapping, drawn as ruled notebook paper. Its page number is 0 (page 1) or 1 (page 2).
class ScrapPadPage : public QPlainTextEdit {
    Q_OBJECT
  public:
    ScrapPadPage(int page, QWidget* parent);

    int page() const { return m_page; }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_page;
};

}  // namespace tavimo
