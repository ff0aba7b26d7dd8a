/*
 * Presents four sets of radio buttons and translates between the checked buttons and the caller's
 * ListOptions. The first activation turns the options into four row numbers through
 * LoadListOptionsPage and checks the matching buttons; later activations leave the widgets alone.
 * Leaving the page collects the checked rows and passes them to LeaveListOptionsPage together with
 * m_copy. m_copy is a reference, so its target must outlive the page.
 */
#include "settings/ListOptionsPage.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/ListPropertyRules.h"
#include "strings/ShellStrings.h"

namespace tavimo {

ListOptionsPage::ListOptionsPage(ListOptions& copy, QWidget* parent)
    : PropertyPage(UiText(ids::kListOptionsPageTitle), QStringLiteral("listsetup"), parent),
      m_copy(copy) {
    setObjectName(ctl::Name(ctl::list_setup::kOptionsPage));
    auto* layout = new QVBoxLayout(this);
    struct Group {
        int title;
        std::vector<std::pair<int, int>> buttons;
    };
    // The order here matters: onSetActive and onKillActive address the groups by index, 0 for
    // mode, 1 for repeat, 2 for level and 3 for language.
    const Group groups[] = {
        {ids::kModeGroup,
         {{ctl::list_setup::kPractice, ids::kModePractice},
          {ctl::list_setup::kManual, ids::kModeManual},
          {ctl::list_setup::kAutomatic, ids::kModeAutomatic}}},
        {ids::kRepeatGroup,
         {{ctl::list_setup::kRepeatAll, ids::kRepeatAll},
          {ctl::list_setup::kRepeatFailures, ids::kRepeatFailures}}},
        {ids::kLevelGroup,
         {{ctl::list_setup::kElementary, ids::kLevelElementary},
          {ctl::list_setup::kIntermediate, ids::kLevelIntermediate},
          {ctl::list_setup::kAdvanced, ids::kLevelAdvanced}}},
        {ids::kLanguageGroup,
         {{ctl::list_setup::kLanguageUk, ids::kLanguageUK},
          {ctl::list_setup::kLanguageUs, ids::kLanguageUS}}},
    };
    for (int g = 0; g < 4; ++g) {
        auto* box = new QGroupBox(UiText(groups[g].title), this);
        auto* boxLayout = new QVBoxLayout(box);
        m_groups[g] = new QButtonGroup(this);
        int row = 0;
        for (const auto& [id, text] : groups[g].buttons) {
            auto* radio = new QRadioButton(UiText(text).trimmed(), box);
            radio->setObjectName(ctl::Name(id));
            // Ids restart at 0 in each group, so automatic mode is row 2 and the US language is
            // row 1.
            m_groups[g]->addButton(radio, row++);
            boxLayout->addWidget(radio);
        }
        layout->addWidget(box);
    }
    layout->addStretch(1);
}

void ListOptionsPage::onSetActive(bool first) {
    if (!first) {
        return;
    }
    const ListOptionsView view = LoadListOptionsPage(m_copy);
    const int rows[] = {view.mode, view.repeat, view.level, view.language};
    for (int g = 0; g < 4; ++g) {
        if (QAbstractButton* b = m_groups[g]->button(rows[g])) {
            b->setChecked(true);
        }
    }
}

bool ListOptionsPage::onKillActive() {
    ListOptionsView entered;
    // A group with nothing checked yields -1 here, which happens when the loaded row matched no
    // button and the user picked none.
    entered.mode = m_groups[0]->checkedId();
    entered.repeat = m_groups[1]->checkedId();
    entered.level = m_groups[2]->checkedId();
    entered.language = m_groups[3]->checkedId();
    LeaveListOptionsPage(entered, m_copy);
    return true;
}

}  // namespace tavimo
