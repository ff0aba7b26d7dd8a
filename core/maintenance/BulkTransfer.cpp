/*
 * Adds the words of a text to the dictionary in one batch and reports what became of them.
 * BulkTransfer cuts the text into runs of letters and passes them one by one to a Transfer, which
 * inserts the word or, if it is already there and the settings allow, moves it to the user's
 * current category. The dictionary calls work through the shared CurrentWord, so Prepare has to
 * run before each word and again before a move. Result codes feed the counts and the closing
 * summary. The settings functions translate between texts in a settings file and small numbers.
 */
#include "maintenance/BulkTransfer.h"

#include <array>

#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "records/WordUseFile.h"
#include "settings/StartupInfo.h"
#include "strings/AppStrings.h"
#include "strings/CategoryStrings.h"
#include "strings/MaintenanceStrings.h"
#include "strings/SoundDeviceStrings.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

constexpr std::size_t kSettingValueMax = 19;  // a 20-character buffer with its terminator

// Returns the position of the stored text in values, so the order of the caller's list gives the
// number its meaning: new, all gives 0 and 1. An absent key reads as the marker text, which yields
// nothing unless a choice has that same text.
std::optional<int> Pick(const SettingsFile& file, int key, std::initializer_list<int> values) {
    const std::string section = LoadString(ids::kBulkSection);
    std::string value =
        file.GetString(section, LoadString(key), LoadString(ids::kMissingKeyMarker));
    value.resize(std::min(value.size(), kSettingValueMax));
    int index = 0;
    for (int id : values) {
        if (value == LoadString(id)) {
            return index;
        }
        ++index;
    }
    return std::nullopt;
}

std::string Line(int id, std::string_view value) {
    const std::array<std::string, 1> args{std::string(value)};
    return FormatText(LoadString(id), args);
}

// One transfer's working state: the open dictionary, the report and the counts.
class Transfer {
  public:
    Transfer(AppState& state, DictionaryFile& file, const BulkTransferSettings& settings,
             bool settingsRead, BulkTransferOutcome& out)
        : m_state(state),
          m_file(file),
          m_settings(settings),
          m_settingsRead(settingsRead),
          m_out(out) {
        if (const StartupInfo* info = state.GetStartupInfo()) {
            const int category = info->Int(rec::currentCategory, state.GetCurrentUser());
            // A stored category outside 0 to 63 falls back to 0, the same value that is used when
            // there are no settings.
            m_category = category >= 0 && category < 64 ? static_cast<unsigned>(category) : 0;
        }
    }

    unsigned category() const { return m_category; }

    // kindCode, userMark, the user's category and the language of the settings.
    void Prepare() {
        CurrentWord& current = m_state.currentWord();
        current.setKindCode(1);
        current.setUserMark(1);
        current.setCategory(m_category);
        current.setLanguage(m_settings.language == 0   ? kLanguageUk
                            : m_settings.language == 1 ? kLanguageUsa
                                                       : kLanguageBoth);
        // Without readable settings the sound fields are cleared as well. Otherwise they keep what
        // the current word holds, which is why One clears soundOn itself before inserting.
        if (!m_settingsRead) {
            current.setSoundOn(0);
            current.setSoundNumber(0);
        }
    }

    int One(const std::string& word) {
        if (word.size() >= kBulkTransferLongRun) {
            m_out.report += LoadString(ids::kBulkLineBadInput);
            return bulk_code::kBadInput;
        }
        CurrentWord& current = m_state.currentWord();
        // A new word has no recording, whatever the word found last had.
        current.setSoundOn(0);
        // Inserting comes first and its result sorts the words: Ok means new, AlreadyPresent leads
        // on to the move below, and anything else is a failure.
        const DictResult inserted = InsertWord(m_file, current, word);
        if (inserted == DictResult::Ok) {
            Report(ids::kBulkLineTransferred, word);
            return bulk_code::kTransferred;
        }
        if (inserted != DictResult::AlreadyPresent) {
            Report(ids::kBulkLineFailed, word);
            return bulk_code::kFailed;
        }
        // Type 0 takes new words only, so an existing word stays in its category. Type 1 goes on
        // to look the word up and move it.
        if (m_settings.transferType == 0) {
            Report(ids::kBulkLineAlreadyPresent, word);
            return bulk_code::kAlreadyPresent;
        }
        const DictResult found = FindWord(m_file, current, word);
        if (found != DictResult::Ok && found != DictResult::FoundInCategory) {
            Report(ids::kBulkLineFailed, word);
            return bulk_code::kFailed;
        }
        // Both values have to be read before Prepare, which sets the category to the target and
        // may clear the sound number. Read later, the report would name the new category as the
        // old one.
        const unsigned from = current.category();
        const bool sounded = current.soundNumber() != 0;
        if (m_settings.lockSounded == 1 && sounded) {
            Report(ids::kBulkLineSoundConnected, word);
            return bulk_code::kSoundLinked;
        }
        Prepare();
        // With the lock on, a word with a recording has already returned above, so this is true
        // for every such word that gets this far.
        const bool withSound = m_settings.lockSounded != 1 && sounded;
        if (AmendWord(m_file, current, word, withSound) != DictResult::Ok) {
            Report(ids::kBulkLineNotMoved, word);
            return bulk_code::kNotMoved;
        }
        Report(ids::kBulkLineMoved, word);
        Report(ids::kBulkLineMovedFrom, CategoryName(from));
        return bulk_code::kMoved;
    }

    std::string CategoryName(unsigned category) {
        const StartupInfo* info = m_state.GetStartupInfo();
        return info != nullptr ? info->Text(rec::categoryName, static_cast<int>(category))
                               : std::string();
    }

  private:
    void Report(int id, std::string_view value) { m_out.report += Line(id, value); }

    AppState& m_state;
    DictionaryFile& m_file;
    BulkTransferSettings m_settings;
    bool m_settingsRead;
    BulkTransferOutcome& m_out;
    unsigned m_category = 0;
};

}  // namespace

// All or nothing: one missing or unknown value discards the other two as well. The numbers are
// list positions: type 0 new, 1 all; language 0 UK, 1 USA, 2 both; lock 0 no, 1 yes.
std::optional<BulkTransferSettings> ReadBulkTransferSettings(const SettingsFile& file) {
    const auto type = Pick(file, ids::kBulkKeyType, {ids::kBulkValueNew, ids::kBulkValueAll});
    const auto language = Pick(file, ids::kBulkKeyLanguage,
                               {ids::kBulkValueUk, ids::kBulkValueUsa, ids::kBulkValueBoth});
    const auto lock = Pick(file, ids::kBulkKeyLock, {ids::kBulkValueNo, ids::kBulkValueYes});
    if (!type || !language || !lock) {
        return std::nullopt;
    }
    BulkTransferSettings s;
    s.transferType = static_cast<std::uint16_t>(*type);
    s.language = static_cast<std::uint16_t>(*language);
    s.lockSounded = static_cast<std::uint16_t>(*lock);
    return s;
}

bool WriteBulkTransferSettings(const SettingsFile& file, const BulkTransferSettings& settings) {
    const std::string section = LoadString(ids::kBulkSection);
    // Numbers outside the known ones still get a readable text: a type other than 1 is written as
    // new, a language above 1 as both, and a lock other than 0 as yes.
    const int type = settings.transferType == 1 ? ids::kBulkValueAll : ids::kBulkValueNew;
    const int language = settings.language == 0   ? ids::kBulkValueUk
                         : settings.language == 1 ? ids::kBulkValueUsa
                                                  : ids::kBulkValueBoth;
    const int lock = settings.lockSounded == 0 ? ids::kBulkValueNo : ids::kBulkValueYes;
    bool ok = file.WriteString(section, LoadString(ids::kBulkKeyType), LoadString(type));
    // The write stands to the left of ok so that it runs even after an earlier one failed. With ok
    // first, the remaining keys would be skipped.
    ok = file.WriteString(section, LoadString(ids::kBulkKeyLanguage), LoadString(language)) && ok;
    ok = file.WriteString(section, LoadString(ids::kBulkKeyLock), LoadString(lock)) && ok;
    return ok;
}

BulkTransferSettings LoadBulkTransferSettingsRepairing(const SettingsFile& file) {
    if (const auto settings = ReadBulkTransferSettings(file)) {
        return *settings;
    }
    const BulkTransferSettings defaults;
    // All three keys are written, so a readable value beside a bad one is reset too. The result is
    // not looked at: the defaults serve the caller even when the file cannot be written.
    WriteBulkTransferSettings(file, defaults);
    return defaults;
}

void BulkTransferCounts::Count(int code) {
    switch (code) {
        case bulk_code::kTransferred:
            ++transferred;
            break;
        case bulk_code::kFailed:
            ++failed;
            break;
        case bulk_code::kAlreadyPresent:
            ++alreadyPresent;
            break;
        case bulk_code::kMoved:
            ++moved;
            break;
        case bulk_code::kNotMoved:
            ++notMoved;
            break;
        case bulk_code::kSoundLinked:
            ++soundLinked;
            break;
        case bulk_code::kBadInput:
            ++badInput;
            break;
        // An unknown code is counted as well, so each call raises exactly one counter and the
        // total stays in step with the words handled.
        default:
            ++otherErrors;
            break;
    }
}

// After a transfer this is the number of words handled. Runs skipped for their length are not in
// it.
std::uint32_t BulkTransferCounts::Total() const {
    return transferred + failed + alreadyPresent + moved + notMoved + otherErrors + badInput +
           soundLinked;
}

BulkTransferOutcome BulkTransfer(AppState& state, Prompter& prompter, std::string_view text,
                                 const BulkTransferSettings& settings, bool settingsRead) {
    BulkTransferOutcome out;
    // The text ends at its terminating zero.
    text = text.substr(0, text.find('\0'));
    // Text that begins with a zero byte has been cut to nothing above and counts as empty too.
    if (text.empty()) {
        out.result = kBulkTransferNoText;
        out.report = LoadString(ids::kBulkNoWords);
        return out;
    }
    auto file = DictionaryFile::Open(state);
    if (!file) {
        prompter.Inform(LoadMessageText(ids::kUnableToOpenDictionaryFiles),
                        LoadCaption(ids::kWarning), MessageIcon::Exclamation);
        out.result = kBulkTransferNoDictionary;
        return out;
    }
    // The insertions and moves from here to CommitBatch form one batch. An early return added in
    // between would leave without committing it.
    file->BeginBatch();
    Transfer transfer(state, *file, settings, settingsRead, out);
    transfer.Prepare();
    out.report += Line(ids::kBulkReportHeading, transfer.CategoryName(transfer.category()));

    // Words are the runs of letters; every other character, line ends included, separates them.
    int words = 0;
    std::size_t i = 0;
    // The limit counts words handled. Once it is reached, the rest of the text is left unread and
    // shows up in neither the report nor the counts.
    while (i < text.size() && words < kBulkTransferMaxWords) {
        // The cast matters where char is signed, since bytes above 127 would otherwise be
        // negative. An apostrophe is a separator like any other, so dog's gives two words, dog and
        // s.
        if (!IsLetter1252(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && IsLetter1252(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        // The index already stands behind the run, so this drops it whole: it is not shortened to
        // fit, not counted, and does not use up the word limit.
        if (i - start >= kBulkTransferLongRun) {
            continue;
        }
        out.counts.Count(transfer.One(std::string(text.substr(start, i - start))));
        // One can leave a found record's fields in the current word, for example when a word with
        // a locked recording stays where it is. Without this reset the next word would be inserted
        // with that record's category.
        transfer.Prepare();
        ++words;
    }

    const bool committed = file->CommitBatch();
    file->Close();
    // A failed commit is told by this message; the report and counts still go back to the caller
    // as gathered word by word.
    if (!committed) {
        prompter.Inform(LoadMessageText(ids::kBulkCloseFailed), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
    }
    // This runs after every batch, whatever became of its words, because existing lists were made
    // from the dictionary as it stood before.
    InvalidateAllLists(state, false);

    const BulkTransferCounts& c = out.counts;
    out.report += LoadString(ids::kBulkSummaryHeading);
    const std::pair<int, std::uint32_t> summary[] = {
        {ids::kBulkSummaryTransferred, c.transferred},
        {ids::kBulkSummaryFailed, c.failed},
        {ids::kBulkSummaryAlreadyPresent, c.alreadyPresent},
        {ids::kBulkSummaryMoved, c.moved},
        {ids::kBulkSummaryNotMoved, c.notMoved},
        {ids::kBulkSummaryBadInput, c.badInput},
        {ids::kBulkSummaryOtherErrors, c.otherErrors},
        {ids::kBulkSummarySoundLinked, c.soundLinked},
        {ids::kBulkSummaryTotal, c.Total()},
    };
    // The table's order is the order of the report's closing lines, with the total last.
    for (const auto& [id, count] : summary) {
        out.report += Line(id, std::to_string(count));
    }
    return out;
}

// Unreadable settings do not stop the transfer. Defaults take their place, and settingsRead goes
// in as false so that Prepare also clears the sound fields. The settings file is not rewritten
// here, unlike in LoadBulkTransferSettingsRepairing.
BulkTransferOutcome BulkTransfer(AppState& state, Prompter& prompter, std::string_view text,
                                 const SettingsFile& settingsFile) {
    const auto settings = ReadBulkTransferSettings(settingsFile);
    return BulkTransfer(state, prompter, text, settings.value_or(BulkTransferSettings{}),
                        settings.has_value());
}

}  // namespace tavimo
