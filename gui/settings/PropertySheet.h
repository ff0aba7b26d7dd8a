#pragma once

#include <QDialog>
#include <vector>

class QTabWidget;

namespace tavimo {

class PropertyPage;

// A modal sheet of tabbed pages with OK, Cancel and Help. Leaving a page (another tab, or OK
// while it is shown) runs its checks; a page that refuses keeps the user on it.
class PropertySheet : public QDialog {
    Q_OBJECT
  public:
    PropertySheet(const QString& title, const QString& helpTopic, QWidget* parent = nullptr);

    void addPage(PropertyPage* page);
    PropertyPage* activePage() const;
    QTabWidget* tabs() const { return m_tabs; }
    const std::vector<PropertyPage*>& pages() const { return m_pages; }

    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void tabChanged(int index);

    QTabWidget* m_tabs = nullptr;
    std::vector<PropertyPage*> m_pages;
    int m_current = -1;
    bool m_switching = false;
};

}  // namespace tavimo
