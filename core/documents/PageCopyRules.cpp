/*
 * Copies words between two edit pages through a dictionary look-up, and holds the text insertion
 * that this copy and the appending of a line share. Page 1 is cut into runs of letters, the runs
 * are looked up together, and the results are matched back by index to decide which words go to
 * page 2. Each insertion moves page 2's caret, so the next word lands after the one before.
 */
#include "documents/PageCopyRules.h"

#include <algorithm>
#include <vector>

#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "strings/AppStrings.h"
#include "strings/DocumentStrings.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

// Runs of letters of the text; every other character (line breaks among them) ends a word.
std::vector<std::string_view> Words(std::string_view text) {
    // The views point into `text`, so its storage must outlive the result.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !IsLetter1252(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        const std::size_t start = i;
        while (i < text.size() && IsLetter1252(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        // Trailing non-letters leave `start` at the end of the text, and without this test an
        // empty word would be added. "it's" gives "it" and "s".
        if (i > start) {
            words.push_back(text.substr(start, i - start));
        }
    }
    return words;
}

}  // namespace

void InsertAtSelection(TextWindowContent& window, std::string_view text) {
    const std::size_t size = window.text.size();
    // A selection may run backwards, so the ends are ordered first: start 7, end 3 replaces
    // characters 3 to 6.
    std::size_t from = std::min(window.selectionStart, window.selectionEnd);
    std::size_t to = std::max(window.selectionStart, window.selectionEnd);
    if (from == to) {
        from = to = window.caret;
    }
    // Clamping comes after the caret fallback so that it covers the caret too; `replace` throws
    // when `from` is past the end.
    from = std::min(from, size);
    to = std::min(to, size);
    window.text.replace(from, to - from, text);
    window.caret = from + text.size();
    window.selectionStart = window.selectionEnd = window.caret;
}

int PageLineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

bool AppendToOpenPad(TextWindowContent& page1, std::string_view text) {
    // The limit is tested before the line break is added, so 38 characters pass and 40 are
    // inserted.
    if (text.size() > kMaxPadLineText) {
        return false;
    }
    std::string line(text);
    line.append("\r\n");
    InsertAtSelection(page1, line);
    return true;
}

CopyResult CopyPage1Words(AppState& state, std::string_view page1, TextWindowContent& page2,
                          bool takeFound, Prompter& prompter) {
    CopyResult result;
    auto dictionary = DictionaryFile::Open(state);
    if (!dictionary) {
        result.outcome = CopyOutcome::NoDictionary;
        return result;
    }
    if (page1.empty()) {
        prompter.Inform(LoadMessageText(ids::kUnableToOpenEditWindow), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
        result.outcome = CopyOutcome::EmptyPage;
        return result;
    }
    if (page1.size() <= 2) {
        result.outcome = CopyOutcome::TooShort;
        return result;
    }
    // The page's words are looked up as one batch (nothing is written between the look-ups),
    // then taken in the page's order.
    std::vector<std::string> words;
    for (std::string_view word : Words(page1)) {
        if (word.size() < kCopySkipLength) {
            words.emplace_back(word);
        }
    }
    const std::vector<FoundWord> looked = FindWords(*dictionary, words);
    std::vector<std::string> moved;  // upper-cased, for the comparison without letter case
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const DictResult found = looked[i].result;
        // InvalidWord and FileError match neither branch, so the two modes are not plain
        // opposites.
        const bool take = takeFound
                              ? (found == DictResult::Ok || found == DictResult::FoundInCategory)
                              : found == DictResult::NotFound;
        // The count is taken before inserting: at 599 lines one more word fits and makes 600.
        if (!take || PageLineCount(page2.text) >= kMaxPage2Lines) {
            continue;
        }
        std::string key = ToUpper1252(word);
        if (std::find(moved.begin(), moved.end(), key) != moved.end()) {
            continue;
        }
        moved.push_back(std::move(key));
        std::string line(word);
        line.append("\r\n");
        // Only the first word taken can replace selected text, as the selection is empty
        // afterwards.
        InsertAtSelection(page2, line);
        ++result.copied;
    }
    dictionary->Close();
    return result;
}

}  // namespace tavimo
