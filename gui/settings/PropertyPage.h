#pragma once

#include <QWidget>

namespace tavimo {

// A page of a property sheet. The sheet calls onSetActive when the page is shown (the first
// time: load it from its copy) and onKillActive when the user leaves it for another page or
// presses OK while it is shown; onKillActive runs the page's checks.
class PropertyPage : public QWidget {
    Q_OBJECT
  public:
    PropertyPage(const QString& title, const QString& helpTopic, QWidget* parent = nullptr);

    QString title() const { return m_title; }
    bool wasShown() const { return m_shown; }

    void setActive();
    // False keeps the user on the page.
    virtual bool onKillActive() { return true; }

  protected:
    virtual void onSetActive(bool first) { (void)first; }

  private:
    QString m_title;
    bool m_shown = false;
};

}  // namespace tavimo
