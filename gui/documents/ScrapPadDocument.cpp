/*
 * Loads one learner's two pages and stores them again, skipping a store that would change nothing.
 * Open() must come first: it fixes the learner slot that later stores use, even if the current
 * user has changed since. Close() stores the pages before it reports the window as closed.
 */
#include "documents/ScrapPadDocument.h"

#include "app/AppState.h"
#include "app/UiText.h"
#include "strings/ShellStrings.h"

namespace tavimo {

ScrapPadDocument::ScrapPadDocument(AppState& state, Prompter& prompter, int untitledNumber)
    : m_state(state),
      m_prompter(prompter),
      m_title(UiText(ids::kScrapPadDocName) + QString::number(untitledNumber)) {}

void ScrapPadDocument::Open() {
    m_slot = m_state.GetCurrentUser();
    m_pages = OpenScrapPad(m_state, m_slot, m_prompter);
    if (m_pages.complete) {
        m_title = FromCore(m_pages.title);
    }
}

bool ScrapPadDocument::Store(std::string_view page1, std::string_view page2) {
    // The first call always goes through. A failed store leaves the remembered texts alone, so the
    // same pages are tried again next time.
    if (m_storedOnce && page1 == m_stored1 && page2 == m_stored2) {
        return true;
    }
    const bool stored = StoreScrapPad(m_state, m_slot, m_pages, page1, page2, m_prompter);
    if (stored) {
        m_stored1 = page1;
        m_stored2 = page2;
        m_storedOnce = true;
    }
    return stored;
}

void ScrapPadDocument::Close(std::string_view page1, std::string_view page2) {
    Store(page1, page2);
    m_state.ScrapPadWindowClosed();
}

}  // namespace tavimo
