#pragma once

#include <QObject>
#include <QWidget>

class QTextBrowser;

namespace tavimo {

// The in-program help window: shows the bundled HTML pages (one topic per dialog). There is at
// most one; asking for a topic raises it.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The page shown, as a resource path.
    QString currentPage() const;
    void showTopic(const QString& topic);
    // Keeps the window usable beside the modal dialog `dialog` (or as a window of its own when
    // null): a modal dialog blocks every window but its own, so the help window becomes one of
    // the dialog's windows while it is open, is placed beside it rather than over it, and goes
    // back to being a window of its own when the dialog closes.
    void attachTo(QWidget* dialog);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeBeside(const QWidget* dialog);

    QTextBrowser* m_browser = nullptr;
    QWidget* m_dialog = nullptr;
};

// Shows `topic` ("index" when empty or missing) in the help window. With no help pages built
// in nothing happens. Returns the window, or null.
HelpWindow* ShowHelpTopic(const QString& topic);
// Shows the topic of `widget`: the "helpTopic" property of it or of its nearest parent that
// has one.
HelpWindow* ShowHelpFor(QWidget* widget);

}  // namespace tavimo
