/*
 * Shows five number boxes, a choice of three learn modes and two speech checkboxes, and moves
 * their values to and from the caller's working data. The first activation fills the widgets from
 * m_copy and m_options. Leaving the page hands the entered numbers and mode to LeaveLearnPage
 * together with m_copy and m_stored, then displays the values it returns. The checkboxes bypass
 * those rules and go straight into m_options. Edits stay in the widgets until onKillActive runs.
 */
#include "settings/LearnSetupPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/ListPropertyRules.h"
#include "settings/TextSpinBox.h"
#include "strings/ShellStrings.h"
#include "strings/SpeechStrings.h"

namespace tavimo {

// copy and options are kept as references and must outlive the page, while stored is copied into
// m_stored and so stays fixed even if the caller's object changes later.
LearnSetupPage::LearnSetupPage(LearnSettings& copy, const LearnSettings& stored,
                               LearnerOptions& options, QWidget* parent)
    : PropertyPage(UiText(ids::kLearnPageTitle), QStringLiteral("listsetup"), parent),
      m_copy(copy),
      m_stored(stored),
      m_options(options) {
    setObjectName(ctl::Name(ctl::list_setup::kLearnPage));
    auto* layout = new QVBoxLayout(this);
    auto* modeBox = new QGroupBox(UiText(ids::kLearnModeGroup), this);
    auto* modeLayout = new QVBoxLayout(modeBox);
    m_mode = new QButtonGroup(this);
    const std::pair<int, int> modes[] = {{ctl::list_setup::kFlash, ids::kLearnFlash},
                                         {ctl::list_setup::kRipple, ids::kLearnRipple},
                                         {ctl::list_setup::kMoreTime, ids::kLearnMoreTime}};
    int row = 0;
    for (const auto& [id, text] : modes) {
        auto* radio = new QRadioButton(UiText(text), modeBox);
        radio->setObjectName(ctl::Name(id));
        // The group id is the row, not the control id: flash is 0, ripple 1 and more time 2.
        // modeRow is matched against these numbers, so reordering the table changes what a row
        // means.
        m_mode->addButton(radio, row++);
        modeLayout->addWidget(radio);
    }
    layout->addWidget(modeBox);

    // One index ties together boxIds, labels, kLearnRules, m_numbers and the numbers of LearnView.
    // Index 3, for example, is the ripple duration in all of them, so an entry that moves must
    // move in each.
    const int boxIds[] = {ctl::list_setup::kExtraTime, ctl::list_setup::kFlashDuration,
                          ctl::list_setup::kFlashCount, ctl::list_setup::kRippleDuration,
                          ctl::list_setup::kRippleCount};
    const QString ms = QStringLiteral(" (") + UiText(ids::kMilliseconds) + QStringLiteral(")");
    const QString labels[] = {UiText(ids::kExtraTimeLabel), UiText(ids::kFlashDurationLabel) + ms,
                              UiText(ids::kFlashCountLabel), UiText(ids::kRippleDurationLabel) + ms,
                              UiText(ids::kRippleCountLabel)};
    auto* extra = new QGroupBox(UiText(ids::kExtraTimeGroup), this);
    auto* extraForm = new QFormLayout(extra);
    auto* timings = new QGroupBox(this);
    auto* form = new QFormLayout(timings);
    for (int i = 0; i < 5; ++i) {
        QWidget* owner = i == 0 ? extra : timings;
        m_numbers[i] = new TextSpinBox(kLearnRules[i].lo, kLearnRules[i].hi, 14, owner);
        m_numbers[i]->setObjectName(ctl::Name(boxIds[i]));
        (i == 0 ? extraForm : form)->addRow(labels[i], m_numbers[i]);
    }
    layout->addWidget(extra);
    layout->addWidget(timings);

    auto* hearing = new QGroupBox(UiText(ids::kSpeechGroup), this);
    auto* hearingLayout = new QVBoxLayout(hearing);
    m_speakMissing = new QCheckBox(UiText(ids::kSpeakMissingOption), hearing);
    m_speakMissing->setObjectName(QStringLiteral("speakMissing"));
    m_dictation = new QCheckBox(UiText(ids::kDictationOption), hearing);
    m_dictation->setObjectName(QStringLiteral("dictation"));
    hearingLayout->addWidget(m_speakMissing);
    hearingLayout->addWidget(m_dictation);
    layout->addWidget(hearing);
    layout->addStretch(1);
}

void LearnSetupPage::onSetActive(bool first) {
    if (!first) {
        return;
    }
    const LearnView view = LoadLearnPage(m_copy);
    for (int i = 0; i < 5; ++i) {
        m_numbers[i]->setValue(FromCore(view.numbers[i]));
    }
    // button() returns null for an id the group lacks, so an unknown row leaves the selection as
    // it was.
    if (QAbstractButton* b = m_mode->button(view.modeRow)) {
        b->setChecked(true);
    }
    m_speakMissing->setChecked(m_options.speakMissing);
    m_dictation->setChecked(m_options.dictation);
}

bool LearnSetupPage::onKillActive() {
    LearnView entered;
    for (int i = 0; i < 5; ++i) {
        entered.numbers[i] = ToCore(m_numbers[i]->value());
    }
    // checkedId() is -1 while no button is chosen, so LeaveLearnPage can receive a row outside 0
    // to 2.
    entered.modeRow = m_mode->checkedId();
    const LearnView shown = LeaveLearnPage(entered, m_copy, m_stored);
    for (int i = 0; i < 5; ++i) {
        m_numbers[i]->setValue(FromCore(shown.numbers[i]));
    }
    if (QAbstractButton* b = m_mode->button(shown.modeRow)) {
        b->setChecked(true);
    }
    m_options.speakMissing = m_speakMissing->isChecked();
    m_options.dictation = m_dictation->isChecked();
    return true;
}

}  // namespace tavimo
