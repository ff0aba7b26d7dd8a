#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppState.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "platform/Random.h"

namespace tavimo::test {

// One word to put into a test dictionary.
struct TestWord {
    std::string word;
    unsigned category = 0;
    unsigned language = 3;
    unsigned status = 1;  // for `user`
    int user = 0;
    std::uint16_t soundNumber = 0;
};

// Makes the installation's dictionary (an empty one when missing) and inserts `words` with the
// given category, language, status and sound number.
inline void FillDictionary(AppState& state, const std::vector<TestWord>& words) {
    const auto path = DictionaryFile::PathFor(state);
    ASSERT_TRUE(path);
    CreateDictionaryFile(*path);
    auto file = DictionaryFile::Open(state);
    ASSERT_TRUE(file);
    for (const TestWord& w : words) {
        CurrentWord current;
        current.setCategory(w.category);
        current.setLanguage(w.language);
        current.setKindCode(1);
        ASSERT_EQ(InsertWord(*file, current, w.word), DictResult::Ok) << w.word;
        std::uint32_t offset = 0;
        ASSERT_NE(FindWord(*file, current, w.word, &offset), DictResult::NotFound);
        current.setStatus(w.user, w.status);
        current.setSoundNumber(w.soundNumber);
        ASSERT_TRUE(WriteCurrentStatus(*file, current, offset));
        if (w.soundNumber != 0) {
            ASSERT_EQ(AmendWord(*file, current, w.word, true), DictResult::Ok);
        }
    }
}

// The stored offset and head of a word.
inline std::uint32_t RecordOffsetOf(AppState& state, const std::string& word,
                                    CurrentWord* loaded = nullptr) {
    auto file = DictionaryFile::Open(state);
    CurrentWord current;
    std::uint32_t offset = 0;
    if (!file || FindWord(*file, current, word, &offset) == DictResult::NotFound) {
        return 0;
    }
    if (loaded != nullptr) {
        *loaded = current;
    }
    return offset;
}

// A random source that gives the numbers it is told, then 0.
class ScriptedRandom final : public Random {
  public:
    explicit ScriptedRandom(std::deque<std::int32_t> numbers) : m_numbers(std::move(numbers)) {}
    void Reseed() override { ++reseeds; }
    std::int32_t Next() override {
        if (m_numbers.empty()) {
            return 0;
        }
        const std::int32_t n = m_numbers.front();
        m_numbers.pop_front();
        return n;
    }
    int reseeds = 0;

  private:
    std::deque<std::int32_t> m_numbers;
};

}  // namespace tavimo::test
