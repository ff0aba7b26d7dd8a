/*
 * Builds the last-list report by following the record chain of the current user's word-use file.
 * The file is opened, its header read and the list state checked before the walk starts at the
 * first record and moves on by each record's `next`. `text` chooses the file and goes to both the
 * open and the header read; `attempts` chooses between bare words and padded columns.
 */
#include "reports/ListReport.h"

#include <cstdint>

#include "records/WordUseFile.h"
#include "reports/ReportFormat.h"
#include "strings/ReportStrings.h"

namespace tavimo {
namespace {

// The word and the answer are padded with blanks to this width.
constexpr std::size_t kColumnWidth = 29;

// FormatReport can only right-align, so a left-aligned column gets its padding as a separate
// value: a 5-letter word takes 24 blanks, one of 29 characters or more takes none.
std::string Blanks(const std::string& text) {
    return std::string(text.size() < kColumnWidth ? kColumnWidth - text.size() : 0, ' ');
}

}  // namespace

std::string BuildLastListReport(AppState& state, bool text, bool attempts) {
    if (state.GetStartupInfo() == nullptr) {
        return {};
    }
    // Read only: the report never writes the list.
    LearnerFile file = OpenWordUse(state, state.GetCurrentUser(), LearnerFile::kRead, text);
    if (!file || !ReadWordUseHeader(state, file, text)) {
        return {};
    }
    if (ReadListState(file) == list_state::kInvalid) {
        return LoadString(ids::kLastListInvalid);
    }
    const std::int64_t first = ReadFirstRecord(file);
    const auto size = file.Size();
    // A negative offset has to be caught before the cast to unsigned below, which would turn it
    // into a huge one.
    if (first < 0 || !size) {
        return {};
    }
    const std::string crlf = LoadString(ids::kReportLineEnd);
    std::string out;
    if (attempts) {
        out += LoadString(ids::kLastListColumns);
    }
    // A damaged chain cannot make the walk run longer than the file has records.
    const std::uint64_t fileLimit = *size / kWordUseRecordSize + 1;
    std::uint64_t limit = fileLimit;
    std::uint64_t offset = static_cast<std::uint64_t>(first);
    for (std::uint64_t count = 0; count < limit; ++count) {
        WordUseRecord record;
        if (!ReadWordUseRecord(file, offset, record)) {
            break;
        }
        if (count == 0) {
            // The first record lowers the limit: with 10 words requested, at most 11 records are
            // read.
            limit = std::min<std::uint64_t>(fileLimit, std::uint64_t{record.requested} + 1);
        }
        if (attempts) {
            out +=
                ReportText(ids::kLastListAttemptLine,
                           {record.word, Blanks(record.word), record.answer, Blanks(record.answer),
                            record.result == 1 ? "Y" : "N", int{record.repeats}, crlf});
        } else {
            out += record.word + crlf;
        }
        if (record.next == kEndOfList) {
            break;
        }
        offset = record.next;
    }
    return out;
}

}  // namespace tavimo
