/*
 * Edits the promotion and demotion thresholds and the sounds switch through references to the
 * caller's three values. m_page holds the state between calls: onSetActive fills it from
 * LoadPromotionPage, and onKillActive passes it to LeavePromotionPage with the entered texts.
 * After either step the thresholds go from m_page both to the caller and into the boxes.
 */
#include "settings/PromotionThresholdPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/TextSpinBox.h"
#include "strings/ShellStrings.h"

namespace tavimo {

// The three referenced values are written to long after construction, so they must outlive the
// page.
PromotionThresholdPage::PromotionThresholdPage(std::string& promotion, std::string& demotion,
                                               bool& sounds, QWidget* parent)
    : PropertyPage(UiText(ids::kPromotionPageTitle), QStringLiteral("listsetup"), parent),
      m_promotionCopy(promotion),
      m_demotionCopy(demotion),
      m_soundsCopy(sounds) {
    setObjectName(ctl::Name(ctl::list_setup::kPromotionPage));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(UiText(ids::kPromotionOnlyAutomatic).trimmed(), this);
    QFont bold = note->font();
    bold.setBold(true);
    note->setFont(bold);
    auto* explain = new QLabel(UiText(ids::kPromotionExplain).trimmed(), this);
    explain->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(explain);
    auto* group = new QGroupBox(UiText(ids::kSetLevelGroup), this);
    auto* form = new QFormLayout(group);
    m_promotion = new TextSpinBox(kPromotionLo, kPromotionHi, kThresholdMaxChars, group);
    m_promotion->setObjectName(ctl::Name(ctl::list_setup::kPromotion));
    m_demotion = new TextSpinBox(kDemotionLo, kDemotionHi, kThresholdMaxChars, group);
    m_demotion->setObjectName(ctl::Name(ctl::list_setup::kDemotion));
    const QString percent = QStringLiteral(" ") + UiText(ids::kPercent);
    form->addRow(UiText(ids::kPromotionLabel) + percent, m_promotion);
    form->addRow(UiText(ids::kDemotionLabel) + percent, m_demotion);
    layout->addWidget(group);
    m_sounds = new QCheckBox(UiText(ids::kPromotionSoundsCheck).trimmed(), this);
    m_sounds->setObjectName(ctl::Name(ctl::list_setup::kPromotionSounds));
    layout->addWidget(m_sounds);
    layout->addStretch(1);
}

void PromotionThresholdPage::onSetActive(bool first) {
    if (!first) {
        return;
    }
    // Loading may yield other texts than it was given, so the thresholds are written back at once
    // and the caller has them even before the page is left.
    m_page = LoadPromotionPage(m_promotionCopy, m_demotionCopy, m_soundsCopy);
    m_promotionCopy = m_page.promotion;
    m_demotionCopy = m_page.demotion;
    m_promotion->setValue(FromCore(m_page.promotion));
    m_demotion->setValue(FromCore(m_page.demotion));
    m_sounds->setChecked(m_page.sounds);
}

bool PromotionThresholdPage::onKillActive() {
    // m_page is both input and output: it enters with the values from the last load or leave and
    // is read afterwards as the outcome. onSetActive(true) must have run before, or neither m_page
    // nor the boxes would hold the caller's values.
    LeavePromotionPage(m_page, ToCore(m_promotion->value()), ToCore(m_demotion->value()),
                       m_sounds->isChecked());
    m_promotionCopy = m_page.promotion;
    m_demotionCopy = m_page.demotion;
    m_soundsCopy = m_page.sounds;
    m_promotion->setValue(FromCore(m_page.promotion));
    m_demotion->setValue(FromCore(m_page.demotion));
    return true;
}

}  // namespace tavimo
