/*
 * Finds, inserts, amends and removes words in the dictionary's two bucket tables, and matches and
 * names the fields of their records. An operation on a word first turns it into a key of bucket
 * and tail, then looks that up through DictionaryFile. Insert, amend and remove do their work in
 * an inner function, while the outer one holds a DictionaryChange around it and passes the result
 * through Finish. Insert refuses a word that the other table holds, and amend moves a word whose
 * category now belongs to the other table. CurrentWord carries the fields between the caller and
 * the stored head.
 */
#include "dictionary/WordOperations.h"

#include <algorithm>
#include <array>

#include "strings/DictionaryStrings.h"
#include "text/ByteIo.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

// A validated word (upper-cased in a buffer of its own), its bucket and its tail.
struct WordKey {
    std::array<char, kMaxWordLength> letters{};
    // Counted in bytes from the start of a table, four to a slot; the same value serves both
    // tables.
    std::uint32_t bucketOffset = 0;
    // Views `letters` of this same object, so a copied key would still point into the one it was
    // copied from.
    std::string_view tail;
};

// Validates and upper-cases `word` as ValidateWord does (a letter of code page 1252 outside
// a to z never upper-cases to A to Z), without making a string; false for an unsuitable word.
bool MakeKey(std::string_view word, WordKey& key) {
    if (word.size() < kMinWordLength || word.size() > kMaxWordLength) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c < 'A' || c > 'Z') {
            return false;
        }
        key.letters[i] = c;
    }
    const std::string_view upper(key.letters.data(), word.size());
    // For "BCD" this is (1 * 26 + 2) * 4 = 112, and the tail is "D". The minimum of three letters
    // ensures that the tail has at least one.
    key.bucketOffset = static_cast<std::uint32_t>(((upper[0] - 'A') * 26 + (upper[1] - 'A')) * 4);
    key.tail = upper.substr(2);
    return true;
}

// The category alone decides the table: zero means the main table, anything else the category
// table. Changing a word's category between zero and nonzero therefore means moving its record.
std::uint32_t DestinationTable(const CurrentWord& current,
                               const std::pair<std::uint32_t, std::uint32_t>& tables) {
    return current.category() != 0 ? tables.second : tables.first;
}

std::uint32_t OtherTable(std::uint32_t table,
                         const std::pair<std::uint32_t, std::uint32_t>& tables) {
    return table == tables.first ? tables.second : tables.first;
}

// Carries the learners' progress into a head built by RecordTemplate, which starts every user at
// neutral. The other fields of `to` stay as they are.
void CopyStatuses(const WordHead& from, WordHead& to) {
    for (int user = 0; user < CurrentWord::kUsers; ++user) {
        to.SetStatus(user, from.Status(user));
    }
}

}  // namespace

std::string_view DictResultName(DictResult result) {
    switch (result) {
        case DictResult::NotFound:
            return "NotFound";
        case DictResult::Ok:
            return "Ok";
        case DictResult::FoundInCategory:
            return "FoundInCategory";
        case DictResult::InvalidWord:
            return "InvalidWord";
        case DictResult::FileError:
            return "FileError";
        case DictResult::AlreadyPresent:
            return "AlreadyPresent";
        case DictResult::SoundLinked:
            return "SoundLinked";
    }
    // Reached by a value that the switch does not list, such as one cast from a number.
    return "Unknown";
}

// Changes `text` in place even when it then returns false: the loop does not stop at the first bad
// character, so the whole text is upper-cased. A text of the wrong length is left as it was.
bool ValidateWord(std::string& text) {
    if (text.size() < kMinWordLength || text.size() > kMaxWordLength) {
        return false;
    }
    bool letters = true;
    for (char& c : text) {
        c = static_cast<char>(ToUpper1252(static_cast<unsigned char>(c)));
        letters = letters && c >= 'A' && c <= 'Z';
    }
    return letters;
}

// Takes only the kind, language, category and sound flag from `word`. Its statuses and sound
// number are not taken over, so a caller that wants to keep them must set them on the returned
// head.
WordHead RecordTemplate(const CurrentWord& word) {
    WordHead head;
    for (int user = 0; user < CurrentWord::kUsers; ++user) {
        head.SetStatus(user, kStatusNeutral);
    }
    head.SetUserMark(1);
    head.SetKindCode(word.kindCode());
    head.SetLanguage(word.language());
    head.SetCategory(word.category());
    head.SetSoundOn(word.soundOn());
    return head;
}

bool LoadCurrentWord(DictionaryFile& file, CurrentWord& current, std::uint32_t recordOffset) {
    WordHead head;
    // The head is read into a local first, so a failed read leaves `current` unchanged.
    if (!file.ReadHead(recordOffset, head)) {
        return false;
    }
    SetCurrentWord(current, head);
    return true;
}

void SetCurrentWord(CurrentWord& current, const WordHead& head) {
    for (int user = 0; user < CurrentWord::kUsers; ++user) {
        current.setStatus(user, head.Status(user));
    }
    // Stores the packed form beside the separate fields. After a field is changed, PackCurrentWord
    // has to run before the packed form is written.
    current.setPacked(head.StatusAndFlags());
    current.setKindCode(head.KindCode());
    current.setLanguage(head.Language());
    current.setCategory(head.Category());
    current.setUserMark(head.UserMark());
    current.setSoundOn(head.SoundOn());
    current.setSoundNumber(head.soundNumber);
}

// Goes through a fresh WordHead so that the bit layout is known in one place only. The sound
// number is not gathered here, since it has a field of its own in the record.
void PackCurrentWord(CurrentWord& current) {
    WordHead head;
    for (int user = 0; user < CurrentWord::kUsers; ++user) {
        head.SetStatus(user, current.status(user));
    }
    head.SetUserMark(current.userMark());
    head.SetKindCode(current.kindCode());
    head.SetLanguage(current.language());
    head.SetCategory(current.category());
    head.SetSoundOn(current.soundOn());
    current.setPacked(head.StatusAndFlags());
}

bool WriteCurrentStatus(DictionaryFile& file, CurrentWord& current, std::uint32_t recordOffset) {
    // Packs first, so that changes made to the separate fields of `current` reach the file.
    PackCurrentWord(current);
    WordHead head;
    // The head read here is not used further; the read only makes sure that the record can be
    // reached before anything is written to it.
    if (!file.ReadHead(recordOffset, head)) {
        return false;
    }
    // Writes just the packed statuses and flags, which leaves the record's link and text alone.
    return file.WriteOnce(recordOffset + dict::kStatusLowField, current.packed());
}

DictResult FindWord(DictionaryFile& file, CurrentWord& current, std::string_view word,
                    std::uint32_t* recordOffset) {
    WordKey key;
    if (!MakeKey(word, key)) {
        return DictResult::InvalidWord;
    }
    const auto tables = file.Tables();
    if (!tables) {
        return DictResult::FileError;
    }
    LocateResult at = file.Lookup(tables->first, key.bucketOffset, key.tail);
    DictResult result = DictResult::Ok;
    // Only a clean miss in the main table leads on to the category table. A file error there falls
    // through to the test below, so it is reported and not hidden by a hit in the second table.
    if (at.kind == LocateResult::Kind::NotFound) {
        at = file.Lookup(tables->second, key.bucketOffset, key.tail);
        result = DictResult::FoundInCategory;
    }
    if (at.kind == LocateResult::Kind::FileError) {
        return DictResult::FileError;
    }
    if (at.kind == LocateResult::Kind::NotFound) {
        return DictResult::NotFound;
    }
    // `current` and `recordOffset` are written only once the head has been read; on any other
    // result the caller's values stay.
    if (!LoadCurrentWord(file, current, at.record)) {
        return DictResult::NotFound;
    }
    if (recordOffset != nullptr) {
        *recordOffset = at.record;
    }
    return result;
}

// The answers keep the order of the input, found[i] belonging to words[i], although the lookups
// run in sorted order. To make that work, the sorting moves indexes and not words. A word given
// twice has two indexes and gets two answers.
std::vector<FoundWord> FindWords(DictionaryFile& file, std::span<const std::string> words) {
    std::vector<FoundWord> found(words.size());
    // Keys stay where they are made: each tail views its own key's letters.
    std::vector<WordKey> keys(words.size());
    std::vector<std::uint32_t> order;
    order.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (MakeKey(words[i], keys[i])) {
            order.push_back(static_cast<std::uint32_t>(i));
        } else {
            found[i].result = DictResult::InvalidWord;
        }
    }
    const auto tables = file.Tables();
    if (!tables) {
        for (const std::uint32_t i : order) {
            // Only the valid words are marked; the others keep the InvalidWord set above.
            found[i].result = DictResult::FileError;
        }
        return found;
    }
    // Sorted by bucket and tail through a number that holds the bucket and the first ten
    // letters of the tail, five bits each (a letter 1 to 26, 0 past the end, so a shorter tail
    // comes first as in the chain), the tails compared only where those agree.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> sorted;
    sorted.reserve(order.size());
    for (const std::uint32_t i : order) {
        // The 676 buckets need 10 bits and the ten letters 50, so the rank fits in 60 bits. The
        // tail "AB" gives 1, 2 and eight zeros, which places it after "A" with 1 and nine zeros.
        std::uint64_t rank = keys[i].bucketOffset / 4;
        for (std::size_t k = 0; k < 10; ++k) {
            rank =
                rank << 5 |
                (k < keys[i].tail.size() ? static_cast<unsigned>(keys[i].tail[k] - 'A' + 1) : 0u);
        }
        sorted.emplace_back(rank, i);
    }
    // Equal ranks mean the same bucket, so comparing the tails is enough to settle the order.
    std::sort(sorted.begin(), sorted.end(), [&keys](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : keys[a.second].tail < keys[b.second].tail;
    });
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        order[k] = sorted[k].second;
    }
    std::vector<DictionaryFile::TailQuery> queries;
    std::vector<LocateResult> at;
    // The main table for every word, then the category table for those it lacks; `order` keeps
    // the words of each pass sorted.
    for (const bool category : {false, true}) {
        queries.clear();
        for (const std::uint32_t i : order) {
            queries.push_back({keys[i].bucketOffset, keys[i].tail});
        }
        // One answer for each query in the same position: at[k] belongs to order[k].
        at.assign(queries.size(), LocateResult{});
        file.LookupSorted(category ? tables->second : tables->first, queries, at);
        std::vector<std::uint32_t> missing;
        for (std::size_t k = 0; k < order.size(); ++k) {
            FoundWord& word = found[order[k]];
            switch (at[k].kind) {
                case LocateResult::Kind::FileError:
                    word.result = DictResult::FileError;
                    break;
                case LocateResult::Kind::NotFound:
                    word.result = DictResult::NotFound;
                    if (!category) {
                        // Sends the word on to the second pass, where its NotFound is replaced by
                        // that pass's result. A file error in the main table is final and is not
                        // tried again in the category table.
                        missing.push_back(order[k]);
                    }
                    break;
                case LocateResult::Kind::Found:
                    // The head goes into the result itself, so that many words can be answered
                    // without a CurrentWord. As in FindWord, a record that is located but cannot
                    // be read counts as not found.
                    if (file.ReadHead(at[k].record, word.head)) {
                        word.result = category ? DictResult::FoundInCategory : DictResult::Ok;
                        word.record = at[k].record;
                    } else {
                        word.result = DictResult::NotFound;
                    }
                    break;
            }
        }
        order = std::move(missing);
    }
    return found;
}

namespace {
// Writes of one operation; the caller brackets them as one change.
DictResult InsertWordInChange(DictionaryFile& file, const CurrentWord& current,
                              std::string_view word) {
    WordKey key;
    // An unsuitable word gives NotFound here and in AmendWord, whereas FindWord and RemoveWord
    // give InvalidWord.
    if (!MakeKey(word, key)) {
        return DictResult::NotFound;
    }
    const auto tables = file.Tables();
    if (!tables) {
        return DictResult::FileError;
    }
    const WordHead head = RecordTemplate(current);
    const std::uint32_t destination = DestinationTable(current, *tables);
    // Looks only in the table the word is not meant for, because a word must not stand in both.
    // What LinkIn meets in the destination table comes back as its own result.
    const LocateResult other =
        file.Lookup(OtherTable(destination, *tables), key.bucketOffset, key.tail);
    if (other.kind == LocateResult::Kind::Found) {
        return DictResult::AlreadyPresent;
    }
    if (other.kind == LocateResult::Kind::FileError) {
        return DictResult::FileError;
    }
    const DictResult linked = file.LinkIn(destination, key.bucketOffset, key.tail, head);
    // Flushes whether or not the link succeeded, but lets a flush failure replace only an Ok, so
    // the first error is the one reported.
    if (!file.Flush() && linked == DictResult::Ok) {
        return DictResult::FileError;
    }
    return linked;
}
}  // namespace

DictResult InsertWord(DictionaryFile& file, const CurrentWord& current, std::string_view word) {
    // Opened before the first lookup and kept until Finish has the result, so that all writes of
    // the insertion belong to one change.
    DictionaryChange change(file);
    return change.Finish(InsertWordInChange(file, current, word));
}

namespace {
// Writes of one operation; the caller brackets them as one change.
DictResult AmendWordInChange(DictionaryFile& file, const CurrentWord& current,
                             std::string_view word, bool withSound) {
    WordKey key;
    if (!MakeKey(word, key)) {
        return DictResult::NotFound;
    }
    const auto tables = file.Tables();
    if (!tables) {
        return DictResult::FileError;
    }
    WordHead head = RecordTemplate(current);
    const std::uint32_t destination = DestinationTable(current, *tables);
    const std::uint32_t other = OtherTable(destination, *tables);

    // The other table comes first: a hit there means that the category in `current` has moved the
    // word to a new table, and a plain rewrite of the record would leave it in the wrong chain.
    const LocateResult inOther = file.Lookup(other, key.bucketOffset, key.tail);
    if (inOther.kind == LocateResult::Kind::FileError) {
        return DictResult::FileError;
    }
    if (inOther.kind == LocateResult::Kind::Found) {
        WordHead stored;
        // Must come before the unlinking, which gives the old record up; the statuses are taken
        // over from this copy.
        if (!file.ReadHead(inOther.record, stored)) {
            return DictResult::FileError;
        }
        CopyStatuses(stored, head);
        if (withSound) {
            head.soundNumber = current.soundNumber();
        }
        const UnlinkResult unlinked = file.UnlinkAndFree(other, key.bucketOffset, key.tail, false);
        if (unlinked == UnlinkResult::NotFound) {
            return DictResult::NotFound;
        }
        // SoundLinked, which RemoveWord hands on to its caller, counts as a file error here.
        // UnlinkedNotFreed passes both tests, and the word is still linked into its new table.
        if (unlinked == UnlinkResult::FileError || unlinked == UnlinkResult::SoundLinked) {
            return DictResult::FileError;
        }
        // Between the unlinking and this call the word is in neither table, which is why both
        // steps have to lie in the same change.
        const DictResult linked = file.LinkIn(destination, key.bucketOffset, key.tail, head);
        if (!file.Flush() && linked == DictResult::Ok) {
            return DictResult::FileError;
        }
        return linked;
    }

    // From here on the word stays in its table, so its bytes can be rewritten in place without
    // touching the chain.
    const LocateResult inDestination = file.Lookup(destination, key.bucketOffset, key.tail);
    if (inDestination.kind == LocateResult::Kind::FileError) {
        return DictResult::FileError;
    }
    if (inDestination.kind == LocateResult::Kind::NotFound) {
        return DictResult::NotFound;
    }
    WordHead stored;
    if (!file.ReadHead(inDestination.record, stored)) {
        return DictResult::FileError;
    }
    // The statuses in `current` are not written by an amendment; the stored ones win.
    CopyStatuses(stored, head);
    if (!file.WriteRetried(inDestination.record + dict::kStatusLowField, head.StatusAndFlags())) {
        return DictResult::FileError;
    }
    // The sound number lies outside the packed flags and needs a write of its own. Without
    // `withSound` the stored number stays as it is.
    if (withSound) {
        std::array<std::uint8_t, 2> sound{};
        bytes::PutU16(sound.data(), current.soundNumber());
        if (!file.WriteOnce(inDestination.record + dict::kSoundNumberField, sound)) {
            return DictResult::FileError;
        }
    }
    return file.Flush() ? DictResult::Ok : DictResult::FileError;
}
}  // namespace

DictResult AmendWord(DictionaryFile& file, const CurrentWord& current, std::string_view word,
                     bool withSound) {
    // Covers both ways an amendment can go: the move between tables, and the one or two writes in
    // place.
    DictionaryChange change(file);
    return change.Finish(AmendWordInChange(file, current, word, withSound));
}

namespace {
// Writes of one operation; the caller brackets them as one change.
DictResult RemoveWordInChange(DictionaryFile& file, std::string_view word) {
    WordKey key;
    if (!MakeKey(word, key)) {
        return DictResult::InvalidWord;
    }
    const auto tables = file.Tables();
    if (!tables) {
        return DictResult::FileError;
    }
    const LocateResult inCategory = file.Lookup(tables->second, key.bucketOffset, key.tail);
    if (inCategory.kind == LocateResult::Kind::FileError) {
        return DictResult::FileError;
    }
    // Without a hit in the category table the main table is taken unchecked, and UnlinkAndFree
    // reports whether the word was there.
    const std::uint32_t table =
        inCategory.kind == LocateResult::Kind::Found ? tables->second : tables->first;
    const UnlinkResult unlinked = file.UnlinkAndFree(table, key.bucketOffset, key.tail, true);
    // Flushes after every outcome, but the answer counts only when the unlinking succeeded; the
    // other outcomes already have a result of their own.
    const bool flushed = file.Flush();
    switch (unlinked) {
        case UnlinkResult::Ok:
            return flushed ? DictResult::Ok : DictResult::FileError;
        case UnlinkResult::SoundLinked:
            return DictResult::SoundLinked;
        case UnlinkResult::FileError:
            return DictResult::FileError;
        case UnlinkResult::NotFound:
        case UnlinkResult::UnlinkedNotFreed:
            return DictResult::NotFound;
    }
    return DictResult::NotFound;
}
}  // namespace

DictResult RemoveWord(DictionaryFile& file, std::string_view word) {
    DictionaryChange change(file);
    return change.Finish(RemoveWordInChange(file, word));
}

bool WordMatches(const WordHead& head, unsigned language, unsigned category, unsigned status,
                 int mode, int user) {
    // Decides on the category alone; language, status and user are not looked at in this mode.
    if (mode == kMatchCategoryOnly) {
        return head.Category() == category;
    }
    const unsigned stored = head.Language();
    // A record stored with 3 passes for either language. Any other requested language,
    // kLanguageBoth included, passes no record.
    const bool languageOk = (language == kLanguageUk && (stored == 1 || stored == 3)) ||
                            (language == kLanguageUsa && (stored == 2 || stored == 3));
    if (!languageOk || head.Category() != category) {
        return false;
    }
    // Returns before `user` and `status` are used, so callers in this mode can pass 0 for `user`.
    if (mode == kMatchNoStatus) {
        return true;
    }
    const unsigned own = head.Status(user);
    // Asking for mastered turns the test round: a neutral word passes and a mastered one does not.
    // The other statuses ask for an exact match.
    if (status == kStatusMastered) {
        return own != kStatusMastered;
    }
    return own == status;
}

std::string StatusName(unsigned status) {
    switch (status) {
        case kStatusFailure:
            return LoadString(ids::kStatusFailure);
        case kStatusNeutral:
            return LoadString(ids::kStatusNeutral);
        case kStatusSuccessful:
            return LoadString(ids::kStatusSuccessful);
        case kStatusMastered:
            return LoadString(ids::kStatusMastered);
        default:
            return LoadString(ids::kStatusUnknown);
    }
}

std::string ReportStatusName(unsigned status) {
    // Differs from StatusName only for neutral, which gets the text for a default status.
    return status == kStatusNeutral ? LoadString(ids::kStatusDefault) : StatusName(status);
}

std::string LanguageName(unsigned language) {
    switch (language) {
        case kLanguageUk:
            return LoadString(ids::kLanguageUk);
        case kLanguageUsa:
            return LoadString(ids::kLanguageUsa);
        case kLanguageBoth:
            return LoadString(ids::kLanguageBoth);
        default:
            // An unlisted language shares the text that StatusName gives for an unlisted status.
            return LoadString(ids::kStatusUnknown);
    }
}

}  // namespace tavimo
