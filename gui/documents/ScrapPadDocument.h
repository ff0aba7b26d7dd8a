#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "documents/ScrapPadFiles.h"

namespace tavimo {

class AppState;
class Prompter;

// The scrap pad's document: the two pages of one learner, loaded when the pad opens and stored
// when it closes. It has no file of its own (the page files are the learner's), so it is never
// named in the recent-file list.
class ScrapPadDocument {
  public:
    // `untitledNumber` names the pad while it has no title of its own ("Scap Pad1").
    ScrapPadDocument(AppState& state, Prompter& prompter, int untitledNumber);

    // Loads both pages of the current user; when one does not load the user is told once.
    void Open();
    // Stores the pages (Save); false when a page that was to be stored was not.
    bool Store(std::string_view page1, std::string_view page2);
    // Stores the pages and clears ScrapPadOpen and PadListReady.
    void Close(std::string_view page1, std::string_view page2);

    int slot() const { return m_slot; }
    const ScrapPadPages& pages() const { return m_pages; }
    // "<name>'s   Scrap Pad " when both pages loaded, otherwise the untitled name.
    QString title() const { return m_title; }

  private:
    AppState& m_state;
    Prompter& m_prompter;
    int m_slot = 0;
    ScrapPadPages m_pages;
    QString m_title;
    // The texts last stored, so that a second request to close stores nothing new.
    std::string m_stored1;
    std::string m_stored2;
    bool m_storedOnce = false;
};

}  // namespace tavimo
