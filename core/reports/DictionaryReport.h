#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/AppState.h"
#include "dictionary/DictionaryFile.h"
#include "platform/Clock.h"

namespace tavimo {

// The dictionary statistics: 244 counters and the date the count began.
struct DictStats {
    static constexpr int kMainTotal = 0;
    static constexpr int kCategoryTotal = 1;
    static constexpr int kLanguage = 2;     // + language value 0..3
    static constexpr int kCategory = 6;     // + category 0..63
    static constexpr int kUserMark = 70;    // + the userMark bit
    static constexpr int kMainStatus = 72;  // + 4 x user + status
    static constexpr int kCategoryStatus = 112;
    static constexpr int kLength = 152;      // + length 0..37
    static constexpr int kMainLetter = 192;  // + letter 0..25
    static constexpr int kCategoryLetter = 218;
    static constexpr int kCounters = 244;

    std::array<std::uint32_t, kCounters> counts{};
    std::string date;  // classic 24-character date and time
};

// Counts every word of `table` (both the whole-table walk and the chain of bucket ZZ) into
// `stats`. False when a chain is damaged or a word has 38 letters or more.
bool CountTable(DictionaryFile& file, std::uint32_t table, bool isCategoryTable, DictStats& stats);

// The dictionary report (`userOnly` false) or the current user's status report (true).
struct DictionaryReport {
    std::string text;   // code page 1252 with "\r\n" line ends
    int messageId = 0;  // 0, or the warning to show (caption ids::kReportWarningCaption)
    // The first `progressLength` bytes of `text` are the progress lines; the report follows.
    std::size_t progressLength = 0;
};

// Builds the report text: the progress lines, then, when both tables could be counted, the
// heading, totals, status of each user (or only the current user), categories and, for the
// whole dictionary, languages, lengths and first letters. When the dictionary does not open the
// text is empty; when a walk fails the text holds the progress lines written so far.
DictionaryReport BuildDictionaryReport(AppState& state, Clock& clock, bool userOnly);

}  // namespace tavimo
