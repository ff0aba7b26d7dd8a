/*
 * Edits four timings, the letter case and a tick box for the word display. The page fills its
 * controls from the working copy on the first activation only. On leaving, the entries go through
 * LeaveDisplayPage together with that copy and the stored settings, and the numbers and case it
 * returns are put back into the controls.
 */
#include "settings/DisplayPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/ListPropertyRules.h"
#include "settings/TextSpinBox.h"
#include "strings/ShellStrings.h"

namespace tavimo {

DisplayPage::DisplayPage(DisplaySettings& copy, const DisplaySettings& stored, QWidget* parent)
    : PropertyPage(UiText(ids::kDisplayPageTitle), QStringLiteral("listsetup"), parent),
      m_copy(copy),
      m_stored(stored) {
    setObjectName(ctl::Name(ctl::list_setup::kDisplayPage));
    auto* layout = new QVBoxLayout(this);
    auto* timings = new QGroupBox(UiText(ids::kTimingsGroup), this);
    auto* form = new QFormLayout(timings);
    // boxIds, labels, kDisplayRules and the numbers of DisplayView share one order: index 0 is the
    // show time and index 3 the pause time. A change of order has to be made in each of them.
    const int boxIds[] = {ctl::list_setup::kShowTime, ctl::list_setup::kInputDelay,
                          ctl::list_setup::kAnswerTime, ctl::list_setup::kPauseTime};
    const int labels[] = {ids::kShowTimeLabel, ids::kInputDelayLabel, ids::kAnswerTimeLabel,
                          ids::kPauseTimeLabel};
    for (int i = 0; i < 4; ++i) {
        m_numbers[i] = new TextSpinBox(kDisplayRules[i].lo, kDisplayRules[i].hi, 14, timings);
        m_numbers[i]->setObjectName(ctl::Name(boxIds[i]));
        // The timings are whole seconds; the unit stands beside each box.
        auto* row = new QHBoxLayout;
        row->addWidget(m_numbers[i]);
        row->addWidget(new QLabel(UiText(ids::kSeconds), timings));
        row->addStretch(1);
        form->addRow(UiText(labels[i]), row);
    }
    layout->addWidget(timings);
    auto* caseGroup = new QGroupBox(UiText(ids::kCaseGroup), this);
    auto* caseLayout = new QHBoxLayout(caseGroup);
    m_case = new QButtonGroup(this);
    auto* upper = new QRadioButton(UiText(ids::kUpperCase), caseGroup);
    upper->setObjectName(ctl::Name(ctl::list_setup::kUpperCase));
    auto* lower = new QRadioButton(UiText(ids::kLowerCase), caseGroup);
    lower->setObjectName(ctl::Name(ctl::list_setup::kLowerCase));
    // The button ids are the values of caseRow, 0 for upper and 1 for lower case, so loading and
    // leaving need no translation.
    m_case->addButton(upper, 0);
    m_case->addButton(lower, 1);
    caseLayout->addWidget(upper);
    caseLayout->addWidget(lower);
    caseLayout->addStretch(1);
    layout->addWidget(caseGroup);
    m_blank = new QCheckBox(UiText(ids::kBlankIfSound), this);
    m_blank->setObjectName(ctl::Name(ctl::list_setup::kBlankIfSound));
    layout->addWidget(m_blank);
    layout->addStretch(1);
}

void DisplayPage::onSetActive(bool first) {
    // Later activations keep what the controls hold, which onKillActive has already brought in
    // line with the result of the rules.
    if (!first) {
        return;
    }
    const DisplayView view = LoadDisplayPage(m_copy);
    for (int i = 0; i < 4; ++i) {
        m_numbers[i]->setValue(FromCore(view.numbers[i]));
    }
    // button() gives null for an id other than 0 or 1, and the selection then stays as it is.
    if (QAbstractButton* b = m_case->button(view.caseRow)) {
        b->setChecked(true);
    }
    m_blank->setChecked(view.blankIfSound);
}

bool DisplayPage::onKillActive() {
    DisplayView entered;
    for (int i = 0; i < 4; ++i) {
        entered.numbers[i] = ToCore(m_numbers[i]->value());
    }
    // checkedId is -1 when neither button is checked, so that value can reach LeaveDisplayPage.
    entered.caseRow = m_case->checkedId();
    entered.blankIfSound = m_blank->isChecked();
    const DisplayView shown = LeaveDisplayPage(entered, m_copy, m_stored);
    for (int i = 0; i < 4; ++i) {
        // Shows the number the rules settled on, which need not be the text that was entered.
        m_numbers[i]->setValue(FromCore(shown.numbers[i]));
    }
    if (QAbstractButton* b = m_case->button(shown.caseRow)) {
        b->setChecked(true);
    }
    return true;
}

}  // namespace tavimo
