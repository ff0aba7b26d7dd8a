/*
 * Lists the categories and applies a choice as soon as the selected row changes, asking for a name
 * through CategoryNameDialog where the rules call for one. Activation refills the list and selects
 * the stored row without applying anything. Leaving runs a separate rule on the selected row, and
 * both paths pass their result to applied.
 */
#include "settings/ChangeCategoryPage.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "dictionary/CategoryNameDialog.h"
#include "settings/UserRules.h"
#include "strings/ShellStrings.h"

namespace tavimo {

ChangeCategoryPage::ChangeCategoryPage(AppState& state, Prompter& prompter, QWidget* parent)
    : PropertyPage(UiText(ids::kCategoryPageTitle), QStringLiteral("usersetup"), parent),
      m_state(state),
      m_prompter(prompter) {
    setObjectName(ctl::Name(ctl::user_setup::kCategoryPage));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(UiText(ids::kCategoryLabel), this);
    label->setWordWrap(true);
    m_box = new QListWidget(this);
    m_box->setObjectName(ctl::Name(ctl::user_setup::kCategories));
    label->setBuddy(m_box);
    layout->addWidget(label);
    layout->addWidget(m_box);
    // Runs for changes made by code as well as by the user, which is why filling and selecting
    // block the list's signals.
    connect(m_box, &QListWidget::currentRowChanged, this, [this](int row) {
        const CategoryApplied out =
            CategoryPageApply(m_state, row, CategoryNameDialog::Asker(this), m_prompter);
        applied(out.row, out.renamed);
    });
}

void ChangeCategoryPage::fill() {
    // Clearing the list can report row -1, which would otherwise be applied as a choice.
    const QSignalBlocker block(m_box);
    m_box->clear();
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        for (const std::string& name : CategoryNames(*info)) {
            m_box->addItem(FromCore(name));
        }
    }
}

void ChangeCategoryPage::applied(int row, bool renamed) {
    if (renamed) {
        // Only the renamed row is read again from the record, so the selection stays. item() gives
        // null for a row outside the list, such as -1.
        if (const StartupInfo* info = m_state.GetStartupInfo(); info && m_box->item(row)) {
            m_box->item(row)->setText(FromCore(info->Text(rec::categoryName, row)));
        }
    }
}

void ChangeCategoryPage::onSetActive(bool) {
    fill();
    // The blocker in fill ended with that call, so selecting needs its own.
    const QSignalBlocker block(m_box);
    m_box->setCurrentRow(CategoryPageSelection(m_state));
}

bool ChangeCategoryPage::onKillActive() {
    const CategoryApplied out = CategoryPageLeave(m_state, m_box->currentRow(),
                                                  CategoryNameDialog::Asker(this), m_prompter);
    applied(out.row, out.renamed);
    return true;
}

}  // namespace tavimo
