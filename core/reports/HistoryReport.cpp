/*
 * Turns one learner's history file into a text table with a heading, one line per finished list
 * and a closing line. BuildHistoryReport checks the slot, opens the file, validates its header and
 * then formats the records through RecordLine. Empty text and the `damaged` flag together tell the
 * caller whether there was nothing to show or the file could not be read properly.
 */
#include "reports/HistoryReport.h"

#include <vector>

#include "records/HistoryFile.h"
#include "reports/ReportDate.h"
#include "reports/ReportFormat.h"
#include "settings/StartupInfoLayout.h"
#include "strings/ReportStrings.h"

namespace tavimo {
namespace {

// Level and list-type texts keep at most this many characters.
constexpr std::size_t kColumnTextLimit = 14;

std::string Column(int id) {
    std::string text = LoadString(id);
    if (text.size() > kColumnTextLimit) {
        text.resize(kColumnTextLimit);
    }
    return text;
}

std::string LevelText(int level) {
    switch (level) {
        case 1:
            return Column(ids::kReportLevelElementary);
        case 2:
            return Column(ids::kReportLevelIntermediate);
        case 3:
            return Column(ids::kReportLevelAdvanced);
        default:
            return Column(ids::kReportLevelNone);
    }
}

// The six names are reached by adding to the first id, so their ids must stay consecutive: kind 1
// is the first and kind 6 is five further on.
std::string ListTypeText(int kind) {
    if (kind >= 1 && kind <= 6) {
        return Column(ids::kListTypeRandom + kind - 1);
    }
    return Column(ids::kListTypeNone);
}

// One blank before a one-digit number, none before a longer one.
const char* Pad(int n) {
    return n > 9 ? "" : " ";
}

// Pads progress 0..100 to three columns.
const char* Pad3(int n) {
    // 7 gets two blanks, 45 gets one and 100 none, so the numbers line up on the right.
    if (n == 100) {
        return "";
    }
    return n > 9 ? " " : "  ";
}

// Each number follows its own padding string, and the order must match the placeholders of
// kHistoryReportLine. The braces in int{...} accept only conversions that cannot lose a value.
std::string RecordLine(const HistoryRecord& r, bool englishUK) {
    std::string line = FormatReportDate(r.finished, true, englishUK);
    line += ReportText(
        ids::kHistoryReportLine,
        {Pad(r.score), int{r.score}, Pad(r.listLength), int{r.listLength}, Pad3(r.levelProgress),
         int{r.levelProgress}, LevelText(r.level), Pad(r.minWordLength), int{r.minWordLength},
         Pad(r.maxWordLength), int{r.maxWordLength}});
    line += ' ';
    line += ListTypeText(r.listKind);
    line += LoadString(ids::kReportLineEnd);
    return line;
}

}  // namespace

// `slot` selects the file and the name in the title, while the date style follows the current
// user. Empty text with `damaged` false means no startup record, a slot out of range or a file
// that did not open; with true, the header was unreadable or its record count too high.
std::string BuildHistoryReport(AppState& state, int slot, Clock& clock, bool* damaged) {
    bool ignored = false;
    // Binding to a local when the pointer is null lets the rest of the function set the flag
    // without testing for it.
    bool& broken = damaged != nullptr ? *damaged : ignored;
    broken = false;
    const StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || slot < 0 || slot >= rec::kUsers) {
        return {};
    }
    const bool englishUK = info->Flag(rec::englishUK, state.GetCurrentUser());
    const std::string today = HistoryReportDate(clock.Now(), englishUK);
    LearnerFile file = OpenHistory(state, slot, LearnerFile::kRead);
    if (!file) {
        return {};
    }
    HistoryHeader header;
    // The count is looked at only after the header has been read, and an excessive one is refused
    // before any record is loaded.
    if (!ReadHistoryHeader(file, header) || header.recordCount > kHistoryReportMaxRecords) {
        broken = true;
        return {};
    }
    const std::string crlf = LoadString(ids::kReportLineEnd);
    const std::string underline = ReportText(ids::kReportUnderline, {crlf});
    std::string text = underline;
    text +=
        ReportText(ids::kHistoryReportTitle, {info->Text(rec::userName, slot), today, crlf, crlf});
    text += underline;
    text += LoadString(ids::kHistoryReportColumns) + crlf;
    text += underline;
    // A file cut short still shows the records before the failed read, without the closing line.
    std::vector<HistoryRecord> records;
    const bool complete = ReadHistoryRecordsUntilFailure(file, records);
    for (const HistoryRecord& record : records) {
        // Records with a list length of 0 get no line in the table.
        if (record.listLength != 0) {
            text += RecordLine(record, englishUK);
        }
    }
    if (!complete) {
        broken = true;
        return text;
    }
    text += LoadString(ids::kHistoryReportEnd) + crlf;
    return text;
}

}  // namespace tavimo
