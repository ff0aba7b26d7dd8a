/*
 * Builds groups of radio buttons from a table and moves the choices between them and the
 * ListOptions copy. On the first activation the copy is turned into one row number per group and
 * those buttons are checked; on leaving, the checked rows are read back and stored. The row
 * number, counted from 0 within a group, is the value both directions share.
 */
#include "settings/PropPageListOptions.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/UiText.h"
#include "settings/ListPropertyRules.h"
#include "strings/ShellStrings.h"

namespace tavimo {

PropPageListOptions::PropPageListOptions(ListOptions& copy, QWidget* parent)
    : CPropertyPage(UiText(ids::kListOptionsPageTitle), QStringLiteral("listsetup"), parent),
      m_copy(copy) {
    setObjectName(QStringLiteral("107"));
    auto* layout = new QVBoxLayout(this);
    struct Group {
        int title;
        std::vector<std::pair<const char*, int>> buttons;
    };
    // The order of the groups is fixed: onSetActive and onKillActive take them by index as mode,
    // repeat, level and language.
    const Group groups[] = {
        {ids::kModeGroup,
         {{"2110", ids::kModePractice}, {"2111", ids::kModeManual}, {"2122", ids::kModeAutomatic}}},
        {ids::kRepeatGroup, {{"2124", ids::kRepeatAll}, {"2125", ids::kRepeatFailures}}},
        {ids::kLevelGroup,
         {{"2127", ids::kLevelElementary},
          {"2128", ids::kLevelIntermediate},
          {"2129", ids::kLevelAdvanced}}},
        {ids::kLanguageGroup, {{"2131", ids::kLanguageUK}, {"2132", ids::kLanguageUS}}},
    };
    for (int g = 0; g < 4; ++g) {
        auto* box = new QGroupBox(UiText(groups[g].title), this);
        auto* boxLayout = new QVBoxLayout(box);
        m_groups[g] = new QButtonGroup(this);
        int row = 0;
        for (const auto& [id, text] : groups[g].buttons) {
            auto* radio = new QRadioButton(UiText(text).trimmed(), box);
            radio->setObjectName(QString::fromLatin1(id));
            // The row becomes the button's id, so "2111", second in the mode group, has id 1.
            // Reordering buttons changes what a row means.
            m_groups[g]->addButton(radio, row++);
            boxLayout->addWidget(radio);
        }
        layout->addWidget(box);
    }
    layout->addStretch(1);
}

void PropPageListOptions::onSetActive(bool first) {
    // Later visits keep the buttons as the user left them.
    if (!first) {
        return;
    }
    const ListOptionsView view = LoadListOptionsPage(m_copy);
    const int rows[] = {view.mode, view.repeat, view.level, view.language};
    for (int g = 0; g < 4; ++g) {
        // A row without a button leaves its group unchecked, and checkedId() then gives -1.
        if (QAbstractButton* b = m_groups[g]->button(rows[g])) {
            b->setChecked(true);
        }
    }
}

bool PropPageListOptions::onKillActive() {
    ListOptionsView entered;
    entered.mode = m_groups[0]->checkedId();
    entered.repeat = m_groups[1]->checkedId();
    entered.level = m_groups[2]->checkedId();
    entered.language = m_groups[3]->checkedId();
    LeaveListOptionsPage(entered, m_copy);
    return true;
}

}  // namespace tavimo
