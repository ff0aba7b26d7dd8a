/*
 * Runs the tabs of a modal sheet and decides when pages are activated and checked. The first page
 * is activated when the sheet is first shown; after that a tab change asks the page being left,
 * then activates the new one. m_current is the page last activated, -1 before the first show, and
 * indexes m_pages, which must stay in the same order as the tabs.
 */
#include "settings/PropertySheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/UiText.h"
#include "settings/PropertyPage.h"
#include "strings/ShellStrings.h"

namespace tavimo {

PropertySheet::PropertySheet(const QString& title, const QString& helpTopic, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    setProperty("helpTopic", helpTopic);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pages"));
    layout->addWidget(m_tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* help = buttons->addButton(UiText(ids::kHelpButton), QDialogButtonBox::HelpRole);
    help->setObjectName(ctl::Name(ctl::kHelp));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PropertySheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &PropertySheet::tabChanged);
}

void PropertySheet::addPage(PropertyPage* page) {
    m_pages.push_back(page);
    // Adding the first tab makes it current and emits currentChanged; the flag stops that from
    // activating a page before the sheet is shown.
    m_switching = true;
    m_tabs->addTab(page, page->title());
    m_switching = false;
}

PropertyPage* PropertySheet::activePage() const {
    return (m_current >= 0 && m_current < static_cast<int>(m_pages.size())) ? m_pages[m_current]
                                                                            : nullptr;
}

void PropertySheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showing the sheet again after hiding it activates nothing, since m_current is no longer -1.
    if (m_current < 0 && !m_pages.empty()) {
        m_current = m_tabs->currentIndex();
        m_pages[m_current]->setActive();
    }
}

void PropertySheet::tabChanged(int index) {
    if (m_switching || index == m_current) {
        return;
    }
    // The tab widget has already switched by now, so a refusal has to switch it back. Going from
    // page 0 to page 2, a refusal by page 0 leaves m_current at 0 and returns the tabs to 0.
    if (PropertyPage* leaving = activePage(); leaving != nullptr && !leaving->onKillActive()) {
        m_switching = true;
        m_tabs->setCurrentIndex(m_current);
        m_switching = false;
        return;
    }
    m_current = index;
    if (PropertyPage* page = activePage()) {
        page->setActive();
    }
}

void PropertySheet::accept() {
    // Other pages that were shown had their checks run when they were left.
    if (PropertyPage* page = activePage(); page != nullptr && !page->onKillActive()) {
        return;
    }
    QDialog::accept();
}

}  // namespace tavimo
