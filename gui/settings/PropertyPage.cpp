/*
 * Remembers whether a page has been shown, so that onSetActive can tell the first activation from
 * later ones.
 */
#include "settings/PropertyPage.h"

#include <QVariant>

namespace tavimo {

PropertyPage::PropertyPage(const QString& title, const QString& helpTopic, QWidget* parent)
    : QWidget(parent), m_title(title) {
    setProperty("helpTopic", helpTopic);
}

void PropertyPage::setActive() {
    const bool first = !m_shown;
    m_shown = true;
    onSetActive(first);
}

}  // namespace tavimo
