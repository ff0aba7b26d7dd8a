#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "support/LearnerInstallation.h"

namespace tavimo::test {

// A learner installation with a new empty dictionary and helpers to fill and read it through the
// word operations.
struct DictionaryInstallation : LearnerInstallation {
    DictionaryInstallation() {
        EXPECT_EQ(CreateDictionaryFile(progdata("sonddict.dis")), CreateResult::Created);
    }

    std::filesystem::path dictionaryPath() const { return progdata("sonddict.dis"); }

    // Makes `slot` the learner "Bo", whose bees are quick and silent: manual mode, English U.K.
    // only, `listSize` words of 3 to `maxLetters` letters, the shortest times. The caller adds
    // what else it needs and saves the record.
    StartupInfo& MakeQuickLearner(int slot, int listSize, int maxLetters) {
        StartupInfo& r = info();
        r.SetText(rec::userName, slot, "Bo");
        r.SetNumber(rec::listSize, slot, listSize);
        r.SetNumber(rec::minLetters, slot, 3);
        r.SetNumber(rec::maxLetters, slot, maxLetters);
        r.SetNumber(rec::showTime, slot, 3);
        r.SetNumber(rec::inputDelay, slot, 2);
        r.SetNumber(rec::answerTime, slot, 5);
        r.SetNumber(rec::pauseTime, slot, 1);
        r.SetInt(rec::userSoundOn, slot, 0);
        r.SetInt(rec::englishUK, slot, 1);
        r.SetInt(rec::englishUS, slot, 0);
        r.SetInt(rec::manualMode, slot, 1);
        return r;
    }

    // Inserts `word` with the category and, when not 0, the sound number (and soundOn 1).
    void Add(std::string_view word, unsigned category = 0, std::uint16_t sound = 0,
             unsigned language = 3) {
        auto file = DictionaryFile::Open(state);
        ASSERT_TRUE(file);
        CurrentWord w;
        w.setCategory(category);
        w.setLanguage(language);
        w.setKindCode(1);
        ASSERT_EQ(InsertWord(*file, w, word), DictResult::Ok) << word;
        if (sound != 0) {
            w.setSoundNumber(sound);
            w.setSoundOn(1);
            ASSERT_EQ(AmendWord(*file, w, word, true), DictResult::Ok) << word;
        }
    }

    // Finds `word` in a fresh opening; the result and the fields found.
    DictResult Find(std::string_view word, CurrentWord& found) {
        auto file = DictionaryFile::Open(state);
        if (!file) {
            return DictResult::FileError;
        }
        return FindWord(*file, found, word);
    }
    CurrentWord Fields(std::string_view word) {
        CurrentWord found;
        EXPECT_TRUE(Find(word, found) == DictResult::Ok ||
                    Find(word, found) == DictResult::FoundInCategory)
            << word;
        return found;
    }
};

}  // namespace tavimo::test
