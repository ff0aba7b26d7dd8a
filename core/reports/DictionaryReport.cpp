/*
 * Counts the words of the main and category tables into one flat array of counters and prints them
 * as text. BuildDictionaryReport opens the dictionary, runs CountTable on each table with the same
 * DictStats, closes the file and lets PrintReport append the result. Progress lines are added to
 * the text ahead of each count, and a failure returns early with those lines and a message id, so
 * partial counts are not printed.
 */
#include "reports/DictionaryReport.h"

#include <vector>

#include "dictionary/BucketWalk.h"
#include "reports/ReportDate.h"
#include "reports/ReportFormat.h"
#include "settings/StartupInfoLayout.h"
#include "strings/ReportStrings.h"
#include "text/ClassicDate.h"

namespace tavimo {
namespace {

// The longest word the count accepts.
constexpr std::size_t kMaxCountedLength = 37;
// Category names are padded with blanks to this width.
constexpr std::size_t kCategoryNameWidth = 24;
// PrintReport takes categories two to a line, reading c and c + 1, so this has to stay even.
constexpr int kCategories = 64;
constexpr int kLetters = 26;
// Bucket offsets step by 4, with 26 buckets for each first letter. A word starting with CA is in
// bucket 2 * 26 + 0 = 52 at offset 208, and 208 / 104 = 2 gives C.
constexpr std::uint32_t kBucketsPerLetterBytes = 26 * 4;

long Count(const DictStats& stats, int index) {
    return static_cast<long>(stats.counts[static_cast<std::size_t>(index)]);
}

// Adds the main and category counters of one user and status. User 2 with status 3 is 4 * 2 + 3 =
// 11 places into each block, that is counters 83 and 123.
long UserStatus(const DictStats& stats, int user, int status) {
    return Count(stats, DictStats::kMainStatus + 4 * user + status) +
           Count(stats, DictStats::kCategoryStatus + 4 * user + status);
}

// Appends to `out`, which already holds the progress lines. With userOnly just the status lines
// are narrowed to one user; the totals and category counts still cover the whole dictionary,
// because those counters are not kept by user.
void PrintReport(const StartupInfo& info, int currentUser, bool userOnly, const DictStats& stats,
                 std::string& out) {
    const std::string crlf = LoadString(ids::kReportLineEnd);
    const std::string underline = ReportText(ids::kReportUnderline, {crlf});
    const bool englishUK = info.Flag(rec::englishUK, currentUser);
    out += underline;
    out += ReportText(ids::kDictionaryReportTitle,
                      {FormatReportDate(stats.date, false, englishUK), crlf});
    out += underline;
    out += ReportText(ids::kDictionaryReportTotals, {Count(stats, DictStats::kMainTotal),
                                                     Count(stats, DictStats::kCategoryTotal)});
    out += LoadString(ids::kDictionaryReportUsersHeading) + crlf;
    for (int user = 0; user < rec::kUsers; ++user) {
        if (userOnly && user != currentUser) {
            continue;
        }
        out += ReportText(
            ids::kDictionaryReportUserStatus,
            {info.Text(rec::userName, user), crlf, UserStatus(stats, user, 0),
             UserStatus(stats, user, 1), UserStatus(stats, user, 2), UserStatus(stats, user, 3)});
    }
    out += ReportText(ids::kDictionaryReportCategoryStatus, {crlf, crlf});
    for (int c = 0; c < kCategories; c += 2) {
        for (int half = c; half < c + 2; ++half) {
            const std::string name = info.Text(rec::categoryName, half);
            // A 10-character name gets 14 blanks. The comparison keeps the unsigned subtraction
            // from wrapping for names longer than the column, which are printed in full without
            // padding.
            const std::string blanks(
                name.size() < kCategoryNameWidth ? kCategoryNameWidth - name.size() : 0, ' ');
            out += ReportText(ids::kDictionaryReportCategory,
                              {name, blanks, Count(stats, DictStats::kCategory + half)});
        }
        out += crlf;
    }
    if (userOnly) {
        return;
    }
    out += ReportText(ids::kDictionaryReportLanguageStatus, {crlf, crlf});
    // Language 0 is counted by CountTable but has no line here. The three names are found by
    // adding to the first id, so their ids must stay consecutive.
    for (int language = 1; language <= 3; ++language) {
        out += ReportText(ids::kDictionaryReportLanguage,
                          {LoadString(ids::kReportEnglishUkOnly + language - 1),
                           Count(stats, DictStats::kLanguage + language)});
    }
    out += LoadString(ids::kDictionaryReportLengths);
    // Prints six lengths to a row: 3 to 8, 9 to 14, and so on. The last row starts at 33 and stops
    // at 37, which the inner limit enforces.
    for (int start = 3; start <= static_cast<int>(kMaxCountedLength); start += 6) {
        for (int length = start;
             length < start + 6 && length <= static_cast<int>(kMaxCountedLength); ++length) {
            out += ReportText(ids::kDictionaryReportLength,
                              {length, Count(stats, DictStats::kLength + length)});
        }
        out += crlf;
    }
    out += LoadString(ids::kDictionaryReportAtoZ);
    out += LoadString(ids::kDictionaryReportLetterKey);
    const auto letterArgs = [&](int letter) {
        return std::array<ReportArg, 4>{
            ReportArg(int{'A' + letter}), ReportArg(Count(stats, DictStats::kMainLetter + letter)),
            ReportArg(int{'A' + letter}),
            ReportArg(Count(stats, DictStats::kCategoryLetter + letter))};
    };
    // Eight rows of three cover A to X, with `letter` running from 0 to 21. Y and Z are left for
    // the code below, since their format takes 8 arguments instead of 12.
    for (int letter = 0; letter + 3 <= kLetters - 2; letter += 3) {
        std::vector<ReportArg> args;
        for (int k = 0; k < 3; ++k) {
            const auto part = letterArgs(letter + k);
            args.insert(args.end(), part.begin(), part.end());
        }
        out += FormatReport(LoadString(ids::kDictionaryReportLetters), args);
    }
    std::vector<ReportArg> last;
    for (int letter = kLetters - 2; letter < kLetters; ++letter) {
        const auto part = letterArgs(letter);
        last.insert(last.end(), part.begin(), part.end());
    }
    out += FormatReport(LoadString(ids::kDictionaryReportLastLetters), last);
}

}  // namespace

// Adds to the counters without clearing them, so two calls on one DictStats combine their
// language, category, mark and length counts, while totals, statuses and letters are kept apart by
// table. After a false result the counters hold only part of the table.
bool CountTable(DictionaryFile& file, std::uint32_t table, bool isCategoryTable, DictStats& stats) {
    const auto add = [&stats](int index) { ++stats.counts[static_cast<std::size_t>(index)]; };
    bool tooLong = false;
    const DictResult walk = WalkEveryWord(file, table, [&](const WalkedRecord& r) {
        // The tail lacks the first two letters, which the bucket stands for; a tail of 5 means a
        // word of 7. The limit must be checked before counting, because a length of 40 would index
        // 152 + 40 = 192, the first main letter counter.
        const std::size_t length = r.tail.size() + 2;
        if (length > kMaxCountedLength) {
            tooLong = true;
            return false;
        }
        add(isCategoryTable ? DictStats::kCategoryTotal : DictStats::kMainTotal);
        const int statusBase =
            isCategoryTable ? DictStats::kCategoryStatus : DictStats::kMainStatus;
        // Each word adds one count for every user. The 40 counters between kMainStatus and
        // kCategoryStatus leave room for ten users with four statuses each.
        for (int user = 0; user < rec::kUsers; ++user) {
            add(statusBase + 4 * user + static_cast<int>(r.head.Status(user)));
        }
        add(DictStats::kLanguage + static_cast<int>(r.head.Language()));
        add(DictStats::kCategory + static_cast<int>(r.head.Category()));
        add(DictStats::kUserMark + static_cast<int>(r.head.UserMark()));
        add(DictStats::kLength + static_cast<int>(length));
        const int letter = static_cast<int>(r.bucketOffset / kBucketsPerLetterBytes);
        add((isCategoryTable ? DictStats::kCategoryLetter : DictStats::kMainLetter) + letter);
        return true;
    });
    return walk == DictResult::Ok && !tooLong;
}

DictionaryReport BuildDictionaryReport(AppState& state, Clock& clock, bool userOnly) {
    DictionaryReport report;
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        report.messageId = ids::kReportUnableToOpenDictionary;
        return report;
    }
    DictStats stats;
    auto file = DictionaryFile::Open(state);
    if (!file) {
        report.messageId = ids::kReportUnableToOpenDictionary;
        return report;
    }
    const auto tables = file->Tables();
    const std::string crlf = LoadString(ids::kReportLineEnd);
    report.text = crlf + LoadString(ids::kReportWorking);
    report.text += crlf + LoadString(ids::kReportCollectingMain);
    std::string date = ClassicDateText(clock.Now());
    // back() needs a non-empty string, hence the first test. Dropping the final newline leaves
    // only the date and time.
    if (!date.empty() && date.back() == '\n') {
        date.pop_back();
    }
    stats.date = date;
    // Missing table offsets and a failed main count share one message; a failed category count has
    // its own.
    if (!tables || !CountTable(*file, tables->first, false, stats)) {
        report.messageId = ids::kReportUnableToFindStats;
        report.progressLength = report.text.size();
        return report;
    }
    report.text += crlf + LoadString(ids::kReportCollectingCategories);
    if (!CountTable(*file, tables->second, true, stats)) {
        report.messageId = ids::kReportUnableToCollectStats;
        report.progressLength = report.text.size();
        return report;
    }
    file->Close();
    // Must be taken before PrintReport appends, as it marks where the progress lines end and the
    // report begins.
    report.progressLength = report.text.size();
    PrintReport(*info, state.GetCurrentUser(), userOnly, stats, report.text);
    return report;
}

}  // namespace tavimo
