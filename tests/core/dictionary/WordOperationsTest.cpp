// The word operations, and a long random run checked by a separate decoder of the file layout.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "dictionary/DictionaryCheck.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

namespace tavimo {
namespace {

DictionaryFile EmptyFile() {
    return *DictionaryFile::FromBytes(EmptyDictionaryImage());
}

// The defaults describe a main table word for both languages with no sound. Statuses and the user
// mark are left unset, as an insert supplies its own. The kind is always 1 so that a lost kind
// code would show.
CurrentWord Attributes(unsigned category = 0, unsigned language = 3, unsigned soundOn = 0) {
    CurrentWord w;
    w.setCategory(category);
    w.setLanguage(language);
    w.setSoundOn(soundOn);
    w.setKindCode(1);
    return w;
}

TEST(ValidateWord, Cases) {
    struct Case {
        const char* text;
        bool valid;
        const char* after;
    };
    // Lengths from 3 to 37 are accepted: the two long strings have 37 and 38 letters. A word of
    // the wrong length comes back untouched, while one with a bad character comes back in upper
    // case although it is refused, so the length is checked before the case is changed. The
    // accented letter is raised from e9 to c9 and still refused, as only A to Z count.
    const Case cases[] = {
        {"cat", true, "CAT"},
        {"Zebra", true, "ZEBRA"},
        {"ab", false, "ab"},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijk", true, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJK"},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijkl", false, "abcdefghijklmnopqrstuvwxyzabcdefghijkl"},
        {"well-known", false, "WELL-KNOWN"},
        {"don't", false, "DON'T"},
        {"ice cream", false, "ICE CREAM"},
        {"caf\xe9", false, "CAF\xc9"},
        {"abc1", false, "ABC1"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ValidateWord(text), c.valid) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
}

TEST(WordOperations, UnsuitableWordsGiveEachOperationsOwnResult) {
    DictionaryFile file = EmptyFile();
    for (const char* w : {"ab", "abcdefghijklmnopqrstuvwxyzabcdefghijkl", "well-known", "don't",
                          "ice cream", "caf\xe9"}) {
        CurrentWord cw;
        EXPECT_EQ(FindWord(file, cw, w), DictResult::InvalidWord) << w;
        EXPECT_EQ(RemoveWord(file, w), DictResult::InvalidWord) << w;
        // Insert and Amend answer NotFound for a word they cannot take, where Find and Remove
        // answer InvalidWord. Callers can't test for one common code.
        EXPECT_EQ(InsertWord(file, Attributes(), w), DictResult::NotFound) << w;
        EXPECT_EQ(AmendWord(file, Attributes(), w, false), DictResult::NotFound) << w;
    }
    // No refused word may leave a record behind, so the file keeps the size of an empty one.
    EXPECT_EQ(file.size(), dict::kNewFileSize);
}

TEST(WordOperations, NewWordIsNeutralForAllWithUserMarkAndCallerTextUnchanged) {
    DictionaryFile file = EmptyFile();
    const std::string word = "apple";
    ASSERT_EQ(InsertWord(file, Attributes(0, 1, 1), word), DictResult::Ok);
    EXPECT_EQ(word, "apple");
    CurrentWord cw;
    // A value set beforehand, so that the 0 expected below proves that FindWord overwrites the
    // field.
    cw.setSoundNumber(99);
    std::uint32_t at = 0;
    ASSERT_EQ(FindWord(file, cw, word, &at), DictResult::Ok);
    for (int u = 0; u < 10; ++u) {
        EXPECT_EQ(cw.status(u), kStatusNeutral);
    }
    EXPECT_EQ(cw.userMark(), 1);
    EXPECT_EQ(cw.kindCode(), 1);
    EXPECT_EQ(cw.language(), 1);
    EXPECT_EQ(cw.soundOn(), 1);
    EXPECT_EQ(cw.soundNumber(), 0);
    // With an empty free list the record is appended, so the first one starts where the fresh
    // image ended.
    EXPECT_EQ(at, dict::kNewFileSize);
    // Each 0x55 is 01 01 01 01, neutral for four users, and the low half of 0xb5 does the same for
    // users 8 and 9. Read as a little-endian word the flags are 0x80b5, whose category bits 9 to
    // 14 are zero. This pins the bit layout that the getters above can't show.
    EXPECT_EQ(cw.packed(), (std::array<std::uint8_t, 4>{0x55, 0x55, 0xb5, 0x80}));
}

TEST(WordOperations, CurrentWordReadRules) {
    CurrentWord cw;
    EXPECT_EQ(cw.language(), 3);  // a stored 0 reads as both
    // Each value from here on is one more than its field can hold, such as 64 for the six category
    // bits. It reads back as 0, or as 3 for the language, where 0 stands for both.
    cw.setLanguage(4);
    cw.setCategory(64);
    cw.setUserMark(2);
    cw.setSoundOn(2);
    cw.setKindCode(4);
    cw.setStatus(0, 4);
    EXPECT_EQ(cw.language(), 3);
    EXPECT_EQ(cw.category(), 0);
    EXPECT_EQ(cw.userMark(), 0);
    EXPECT_EQ(cw.soundOn(), 0);
    EXPECT_EQ(cw.kindCode(), 0);
    EXPECT_EQ(cw.status(0), 0);
    // A record of language 0 is written as both by Insert's template.
    DictionaryFile file = EmptyFile();
    CurrentWord zero;
    ASSERT_EQ(InsertWord(file, zero, "ZERO"), DictResult::Ok);
    ASSERT_EQ(FindWord(file, zero, "ZERO"), DictResult::Ok);
    EXPECT_EQ(zero.language(), 3);
}

TEST(WordOperations, AmendAcrossTablesKeepsStatusesAndDropsSoundWithoutTheFlag) {
    DictionaryFile file = EmptyFile();
    ASSERT_EQ(InsertWord(file, Attributes(), "MUSIC"), DictResult::Ok);
    CurrentWord cw;
    std::uint32_t at = 0;
    ASSERT_EQ(FindWord(file, cw, "MUSIC", &at), DictResult::Ok);
    for (int u = 0; u < 10; ++u) {
        // A different value from one user to the next, so that a status lost or moved to a
        // neighbour is noticed later.
        cw.setStatus(u, static_cast<unsigned>(u % 4));
    }
    ASSERT_TRUE(WriteCurrentStatus(file, cw, at));
    // These attributes carry no statuses. The ones checked below must therefore come from the
    // stored record, which Amend keeps.
    CurrentWord sound = Attributes();
    sound.setSoundNumber(12);
    ASSERT_EQ(AmendWord(file, sound, "MUSIC", true), DictResult::Ok);
    ASSERT_EQ(FindWord(file, cw, "MUSIC"), DictResult::Ok);
    EXPECT_EQ(cw.soundNumber(), 12);

    // Without the sound flag, in place: the number stays.
    ASSERT_EQ(AmendWord(file, Attributes(0, 2), "MUSIC", false), DictResult::Ok);
    ASSERT_EQ(FindWord(file, cw, "MUSIC"), DictResult::Ok);
    EXPECT_EQ(cw.soundNumber(), 12);
    EXPECT_EQ(cw.language(), 2);

    // Category 0 to 5 without the flag: moved, statuses kept, sound number 0.
    ASSERT_EQ(AmendWord(file, Attributes(5), "MUSIC", false), DictResult::Ok);
    // The word is looked up again after each amend: a change between category 0 and any other
    // moves it to the other table, and the result code tells which table it is in.
    ASSERT_EQ(FindWord(file, cw, "MUSIC"), DictResult::FoundInCategory);
    EXPECT_EQ(cw.category(), 5);
    EXPECT_EQ(cw.soundNumber(), 0);
    for (int u = 0; u < 10; ++u) {
        EXPECT_EQ(cw.status(u), static_cast<unsigned>(u % 4)) << u;
    }
    // And back with the flag: the number comes from CurrentWord.
    sound.setSoundNumber(77);
    ASSERT_EQ(AmendWord(file, sound, "MUSIC", true), DictResult::Ok);
    ASSERT_EQ(FindWord(file, cw, "MUSIC"), DictResult::Ok);
    EXPECT_EQ(cw.soundNumber(), 77);
    // 9 % 4 = 1, so the last user's status has survived both moves between the tables.
    EXPECT_EQ(cw.status(9), 1u);
    EXPECT_EQ(AmendWord(file, Attributes(), "ABSENT", false), DictResult::NotFound);
}

TEST(WordOperations, RemoveRefusesWordWithLinkedSound) {
    DictionaryFile file = EmptyFile();
    ASSERT_EQ(InsertWord(file, Attributes(3), "SONG"), DictResult::Ok);
    CurrentWord sound = Attributes(3);
    sound.setSoundNumber(12);
    ASSERT_EQ(AmendWord(file, sound, "SONG", true), DictResult::Ok);
    const std::vector<std::uint8_t> before(file.bytes().begin(), file.bytes().end());
    // The word was stored as SONG; the lower case form finds it all the same. The refusal must
    // leave every byte of the file as it was.
    EXPECT_EQ(RemoveWord(file, "song"), DictResult::SoundLinked);
    EXPECT_EQ(std::vector<std::uint8_t>(file.bytes().begin(), file.bytes().end()), before);
    // Amending with the flag and number 0 is what unlinks the sound. Without the flag the old
    // number would stay and the word could still not be removed.
    sound.setSoundNumber(0);
    ASSERT_EQ(AmendWord(file, sound, "SONG", true), DictResult::Ok);
    EXPECT_EQ(RemoveWord(file, "song"), DictResult::Ok);
    EXPECT_EQ(RemoveWord(file, "song"), DictResult::NotFound);
}

TEST(WordOperations, StatusWriteChangesOnlyThatUsersBits) {
    DictionaryFile file = EmptyFile();
    ASSERT_EQ(InsertWord(file, Attributes(9, 2, 1), "TRAIN"), DictResult::Ok);
    CurrentWord cw;
    std::uint32_t at = 0;
    ASSERT_EQ(FindWord(file, cw, "TRAIN", &at), DictResult::FoundInCategory);
    // A copy, taken before the write, to compare byte by byte with the file afterwards.
    const std::vector<std::uint8_t> before(file.bytes().begin(), file.bytes().end());
    cw.setStatus(8, kStatusMastered);
    ASSERT_TRUE(WriteCurrentStatus(file, cw, at));
    const auto after = file.bytes();
    for (std::size_t i = 0; i < before.size(); ++i) {
        // User 8 has the lowest two bits of the flags, which start at byte 6 of the record. The
        // other six bits of that byte belong to user 9 and other fields and must not change.
        if (i == at + 6) {
            EXPECT_EQ(after[i], (before[i] & ~3u) | 3u);
        } else {
            EXPECT_EQ(after[i], before[i]) << i;
        }
    }
    // A stale offset (into a table) is refused rather than written.
    EXPECT_FALSE(WriteCurrentStatus(file, cw, dict::kNewMainTable + 8));
    // Offset 4 is inside the header, so loading from it is refused in the same way.
    EXPECT_FALSE(LoadCurrentWord(file, cw, 4));
}

// WordMatches compares a record head with the wanted language, category and status of one user,
// here user 2, and the mode says which of these count.
TEST(WordOperations, WordMatchesTable) {
    WordHead head;
    head.SetCategory(4);
    head.SetLanguage(3);
    head.SetStatus(2, kStatusSuccessful);
    struct Case {
        unsigned language, category, status;
        int mode;
        bool expected;
    };
    // The head is stored as category 4, both languages, status 2. Wanted language 1 or 2 matches
    // it, but wanted 3 does not, so 3 is a stored value and not a request. Wanted status 1 fails
    // against 2, yet wanted 3 passes. kMatchNoStatus ignores the status but still needs a
    // language, and kMatchCategoryOnly ignores both.
    const Case cases[] = {
        {1, 4, 2, kMatchFull, true},         {2, 4, 2, kMatchFull, true},
        {3, 4, 2, kMatchFull, false},        {1, 5, 2, kMatchFull, false},
        {1, 4, 1, kMatchFull, false},        {1, 4, 3, kMatchFull, true},
        {1, 4, 0, kMatchNoStatus, true},     {0, 4, 0, kMatchNoStatus, false},
        {0, 4, 0, kMatchCategoryOnly, true}, {0, 3, 0, kMatchCategoryOnly, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordMatches(head, c.language, c.category, c.status, c.mode, 2), c.expected)
            << c.language << ' ' << c.category << ' ' << c.status << ' ' << c.mode;
    }
    head.SetStatus(2, kStatusMastered);
    // A wanted status of 3 is no test for equality: it took the stored 2 above and rejects a
    // stored 3 here.
    EXPECT_FALSE(WordMatches(head, 1, 4, 3, kMatchFull, 2));
    head.SetLanguage(1);
    EXPECT_FALSE(WordMatches(head, 2, 4, 0, kMatchNoStatus, 2));
}

TEST(WordOperations, Names) {
    EXPECT_EQ(StatusName(0), "Failure");
    EXPECT_EQ(StatusName(3), "Mastered");
    EXPECT_EQ(StatusName(4), "Unknown");
    EXPECT_EQ(ReportStatusName(1), "Default");
    EXPECT_EQ(LanguageName(2), "USA English only");
    EXPECT_EQ(LanguageName(0), "Unknown");
    EXPECT_EQ(DictResultName(DictResult::SoundLinked), "SoundLinked");
    // The number is pinned as well as the name, so a change to the enum that shifts SoundLinked
    // fails here.
    EXPECT_EQ(static_cast<int>(DictResult::SoundLinked), 7);
}

// A decoder of the file layout written from the layout tables alone: follows every chain of both
// tables (ZZ included) and returns word -> (statusLow, flags, soundNumber).
struct Decoded {
    // Whole 16-bit words are kept, so the comparison of the two maps covers every bit of a head
    // except the link.
    std::uint16_t statusLow, flags, sound;
    bool operator==(const Decoded&) const = default;
};

// A record stores only its tail, so the word is put together from the bucket's two letters and the
// tail. The reading uses none of the library's own code, so a mistake in its layout is not
// repeated here. The links must stay inside the file. Order, category and duplicates are checked
// on the way.
std::map<std::string, Decoded> IndependentDecode(std::span<const std::uint8_t> f) {
    auto u32 = [&](std::size_t at) {
        // The top byte is widened to unsigned first, since a byte of 128 or more shifted by 24
        // would not fit in an int.
        return static_cast<std::uint32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 |
                                          static_cast<std::uint32_t>(f[at + 3]) << 24);
    };
    auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(f[at] | f[at + 1] << 8); };
    std::map<std::string, Decoded> out;
    for (const std::size_t headerField : {0u, 4u}) {
        const std::uint32_t table = u32(headerField);
        for (std::uint32_t bucket = 0; bucket < 676; ++bucket) {
            const std::uint32_t end = bucket == 675 ? table : table + 4 * (bucket + 1);
            // Bucket 30 gives 30 / 26 = 1 and 30 % 26 = 4, the letters BE.
            std::string letters{static_cast<char>('A' + bucket / 26),
                                static_cast<char>('A' + bucket % 26)};
            std::string previous;
            int guard = 0;
            for (std::uint32_t r = u32(table + 4 * bucket); r != end; r = u32(r)) {
                EXPECT_LT(++guard, 100000);
                std::string tail;
                for (std::size_t i = r + 10; f[i] != 0; ++i) {
                    tail.push_back(static_cast<char>(f[i]));
                }
                // Tails must rise strictly along a chain, which rules out a repeated word as well
                // as a wrong order. The first tail is compared with an empty string and passes, as
                // it has at least one letter.
                EXPECT_LT(previous, tail);
                previous = tail;
                const std::uint16_t flags = u16(r + 6);
                // Bits 9 to 14 hold the category. It must be zero in the main table, reached
                // through header field 0, and not zero in the other one.
                EXPECT_EQ(((flags >> 9) & 63) == 0, headerField == 0) << letters + tail;
                // emplace reports false if the word is already in the map, which here would mean
                // that it is stored in both tables.
                const bool fresh =
                    out.emplace(letters + tail, Decoded{u16(r + 4), flags, u16(r + 8)}).second;
                EXPECT_TRUE(fresh) << letters + tail;
            }
        }
    }
    return out;
}

// Runs 4000 random operations on the file and on a plain map, and expects the same result code for
// each. At the end the decoded file must equal the map. An operation that fails does not touch the
// map, so a refused call that still changed the file is found by that last comparison.
TEST(WordOperations, RandomRunAgreesWithSeparateDecoderFieldForField) {
    DictionaryFile file = EmptyFile();
    std::map<std::string, Decoded> model;
    // A fixed seed makes a failure repeatable.
    std::mt19937 rng(20240611);
    // A small alphabet of starts so that chains grow long, words repeat and ZZ is busy.
    const char* starts[] = {"ZZ", "AA", "QU", "ST", "ZY", "BA"};
    auto randomWord = [&] {
        std::string w = starts[rng() % 6];
        // One to six letters after the start give words of 3 to 8 letters, all valid, so no
        // operation is refused for its spelling.
        const int length = 1 + static_cast<int>(rng() % 6);
        for (int i = 0; i < length; ++i) {
            w.push_back(static_cast<char>('A' + rng() % 4));
        }
        return w;
    };
    int reused = 0;
    for (int step = 0; step < 4000; ++step) {
        const std::string w = randomWord();
        // About one word in three gets a category from 1 to 63, the others go to the main table.
        const unsigned category = rng() % 3 == 0 ? 1 + rng() % 63 : 0;
        CurrentWord attrs = Attributes(category, 1 + rng() % 3, rng() % 2);
        attrs.setSoundNumber(static_cast<std::uint16_t>(rng() % 3 == 0 ? 0 : rng() % 9999));
        // Looked up before the operation, so it tells whether the word was present and which
        // result is due.
        const auto it = model.find(w);
        switch (rng() % 4) {
            case 0:
            case 1: {
                const std::size_t size = file.size();
                const DictResult r = InsertWord(file, attrs, w);
                if (it != model.end()) {
                    ASSERT_EQ(r, DictResult::AlreadyPresent) << w;
                    break;
                }
                ASSERT_EQ(r, DictResult::Ok) << w;
                // An insert that leaves the file size alone has taken a record from the free list.
                reused += file.size() == size;
                WordHead h = RecordTemplate(attrs);
                // The sound number is 0 whatever attrs holds, because only an amend with the sound
                // flag links a sound.
                model[w] = {h.statusLow, h.flags, 0};
                break;
            }
            case 2: {
                const DictResult r = RemoveWord(file, w);
                if (it == model.end()) {
                    ASSERT_EQ(r, DictResult::NotFound) << w;
                } else if (it->second.sound != 0) {
                    ASSERT_EQ(r, DictResult::SoundLinked) << w;
                } else {
                    ASSERT_EQ(r, DictResult::Ok) << w;
                    model.erase(it);
                }
                break;
            }
            default: {
                const bool withSound = rng() % 2 == 0;
                const DictResult r = AmendWord(file, attrs, w, withSound);
                if (it == model.end()) {
                    ASSERT_EQ(r, DictResult::NotFound) << w;
                    break;
                }
                ASSERT_EQ(r, DictResult::Ok) << w;
                // An amended head is a new template with the ten old statuses put back, so
                // language, kind, sound flag and category come from attrs.
                WordHead h = RecordTemplate(attrs);
                WordHead old;
                old.statusLow = it->second.statusLow;
                old.flags = it->second.flags;
                for (int u = 0; u < 10; ++u) {
                    h.SetStatus(u, old.Status(u));
                }
                // Only a change between zero and non-zero moves the record. Going from category 5
                // to 9 stays in the same table and keeps the sound number.
                const bool moved = (old.Category() == 0) != (attrs.category() == 0);
                // With the flag the new number is taken. Without it a moved word gets 0 and a word
                // left in place keeps what it had.
                const std::uint16_t sound =
                    withSound ? attrs.soundNumber() : (moved ? 0 : it->second.sound);
                it->second = {h.statusLow, h.flags, sound};
                break;
            }
        }
        if (step % 50 == 0 && !model.empty()) {
            // A bee's status write on a random stored word.
            auto pick = model.begin();
            std::advance(pick, static_cast<long>(rng() % model.size()));
            CurrentWord cw;
            std::uint32_t at = 0;
            ASSERT_NE(FindWord(file, cw, pick->first, &at), DictResult::NotFound);
            const int user = static_cast<int>(rng() % 10);
            cw.setStatus(user, rng() % 4);
            ASSERT_TRUE(WriteCurrentStatus(file, cw, at));
            // The model changes only the chosen user's two bits, so a write that touched another
            // field would make the two sides differ.
            WordHead h;
            h.statusLow = pick->second.statusLow;
            h.flags = pick->second.flags;
            h.SetStatus(user, cw.status(user));
            pick->second.statusLow = h.statusLow;
            pick->second.flags = h.flags;
        }
    }
    // Makes sure that the run really used the free list; without enough reuse the comparison would
    // say little about it.
    EXPECT_GT(reused, 100);
    EXPECT_EQ(IndependentDecode(file.bytes()), model);
    const DictCheckReport report = CheckDictionary(file.bytes());
    EXPECT_TRUE(report.Sound()) << report.violations.front().text;
    // The check counts the words by its own walk, so the sum shows that none is missing or counted
    // twice.
    EXPECT_EQ(report.mainWords + report.categoryWords, model.size());

    // Find agrees with the model for every stored word and for a few absent ones.
    for (const auto& [word, fields] : model) {
        CurrentWord cw;
        const DictResult r = FindWord(file, cw, word);
        // Category 0 must be found in the main table and any other category in the second one,
        // each with its own result code.
        ASSERT_EQ(r,
                  ((fields.flags >> 9) & 63) == 0 ? DictResult::Ok : DictResult::FoundInCategory);
        EXPECT_EQ(cw.soundNumber(), fields.sound);
    }
}

}  // namespace
}  // namespace tavimo
