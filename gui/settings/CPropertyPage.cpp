/*
 * Tells a page whether it is being shown for the first time, so subclasses can load their fields
 * just once.
 */
#include "settings/CPropertyPage.h"

#include <QVariant>

namespace tavimo {

CPropertyPage::CPropertyPage(const QString& title, const QString& helpTopic, QWidget* parent)
    : QWidget(parent), m_title(title) {
    setProperty("helpTopic", helpTopic);
}

void CPropertyPage::setActive() {
    // Has to be read before m_shown is set, or it would be false even on the first showing.
    const bool first = !m_shown;
    m_shown = true;
    onSetActive(first);
}

}  // namespace tavimo
