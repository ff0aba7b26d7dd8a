/*
 * Collects the current user's list settings in working copies, lets five pages edit them and
 * writes them out on OK. The pages hold references into m_copies and m_options, so their changes
 * land here without a further transfer. m_stored keeps the values from opening time, and accept()
 * does the saving.
 */
#include "settings/ListSetupSheet.h"

#include "app/AppState.h"
#include "app/UiText.h"
#include "platform/Prompter.h"
#include "settings/DisplayPage.h"
#include "settings/LearnSetupPage.h"
#include "settings/ListOptionsPage.h"
#include "settings/ListSetupPage.h"
#include "settings/PromotionThresholdPage.h"
#include "strings/AppStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

QString Title(AppState& state) {
    const StartupInfo* info = state.GetStartupInfo();
    const std::string name =
        info != nullptr ? info->Text(rec::userName, state.GetCurrentUser()) : std::string();
    return UiText(ids::kListSetupTitle).replace(QStringLiteral("%s"), FromCore(name));
}

}  // namespace

ListSetupSheet::ListSetupSheet(AppState& state, Prompter& prompter, QWidget* parent)
    : PropertySheet(Title(state), QStringLiteral("listsetup"), parent),
      m_state(state),
      m_prompter(prompter) {
    setObjectName(QStringLiteral("CListSetupSheet"));
    if (const StartupInfo* info = state.GetStartupInfo()) {
        m_copies = CopyListProperties(*info, state.GetCurrentUser());
    }
    // The snapshot has to be taken before the pages are built, because the list, display and learn
    // pages copy their part of it.
    m_stored = m_copies;
    m_options = ReadLearnerOptions(state.DataFolder(), state.GetCurrentUser());
    addPage(new ListSetupPage(m_copies.listSetup, m_stored.listSetup, this));
    addPage(new DisplayPage(m_copies.display, m_stored.display, this));
    addPage(new ListOptionsPage(m_copies.options, this));
    addPage(new LearnSetupPage(m_copies.learn, m_stored.learn, m_options, this));
    addPage(new PromotionThresholdPage(m_copies.promotion, m_copies.demotion,
                                       m_copies.promotionSounds, this));
}

void ListSetupSheet::accept() {
    // The active page's latest edits may still be only in its widgets, so it must hand them over
    // before anything is stored; a refusal keeps the sheet open.
    if (PropertyPage* page = activePage(); page != nullptr && !page->onKillActive()) {
        return;
    }
    StoreListProperties(m_state, m_copies, m_prompter);
    // The learner's options are read again and written only if they differ. A failed write is
    // reported, yet the dialog still closes as accepted.
    if (m_options != ReadLearnerOptions(m_state.DataFolder(), m_state.GetCurrentUser()) &&
        !WriteLearnerOptions(m_state.DataFolder(), m_state.GetCurrentUser(), m_options)) {
        m_prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                          MessageIcon::Exclamation);
    }
    QDialog::accept();
}

}  // namespace tavimo
