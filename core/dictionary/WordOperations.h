#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/CurrentWord.h"
#include "dictionary/DictResult.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordLength.h"

// The word-level operations on an open dictionary file. They exchange a word's attributes
// through CurrentWord (the state's `currentWord()`): callers set what they want before Insert
// or Amend, and a successful Find fills it. None shows a message; callers map the result.
namespace tavimo {

// WordStatus values (two bits per user and word).
inline constexpr unsigned kStatusFailure = 0;
inline constexpr unsigned kStatusNeutral = 1;
inline constexpr unsigned kStatusSuccessful = 2;
inline constexpr unsigned kStatusMastered = 3;
// WordLanguage values.
inline constexpr unsigned kLanguageUk = 1;
inline constexpr unsigned kLanguageUsa = 2;
inline constexpr unsigned kLanguageBoth = 3;

// WordMatches modes.
inline constexpr int kMatchFull = 0;          // language, category and status
inline constexpr int kMatchNoStatus = 1;      // language and category
inline constexpr int kMatchCategoryOnly = 2;  // category only

// A valid word has 3 to 37 characters; the text is upper-cased in place (ASCII letters only),
// then every character must be 'A' to 'Z'.
bool ValidateWord(std::string& text);

// The record template of Insert and Amend: next 0, all ten statuses Neutral, userMark 1,
// kindCode, language, category and soundOn from `word` (with its read rules), soundNumber 0.
WordHead RecordTemplate(const CurrentWord& word);

// FindWord: Ok (main table), FoundInCategory, NotFound, InvalidWord or FileError. When found,
// `current` is loaded from the record (a failed load makes the result NotFound) and
// `recordOffset`, when given, receives the record's offset.
DictResult FindWord(DictionaryFile& file, CurrentWord& current, std::string_view word,
                    std::uint32_t* recordOffset = nullptr);
// One word's answer of FindWords: FindWord's result and, when it is Ok or FoundInCategory, the
// record's offset and head (SetCurrentWord loads `current` from it as FindWord does).
struct FoundWord {
    DictResult result = DictResult::NotFound;
    std::uint32_t record = 0;
    WordHead head;
};
// FindWords: FindWord of each of `words` at once, answers in the words' order. The words are
// sorted by bucket and tail and each chain they touch is walked once (a fresh opening's batch
// reads each record at most once and builds no index).
std::vector<FoundWord> FindWords(DictionaryFile& file, std::span<const std::string> words);
// Sets every field of `current` from `head`, and its packed image, as LoadCurrentWord does.
void SetCurrentWord(CurrentWord& current, const WordHead& head);

// InsertWord: the template from `current` into the table of its category. Ok, AlreadyPresent
// (in either table; nothing written), NotFound (an unsuitable word) or FileError.
DictResult InsertWord(DictionaryFile& file, const CurrentWord& current, std::string_view word);
// AmendWord: gives the stored word the template's language, category, marks and sound switch,
// keeping its ten statuses; moves it between tables when the category crosses 0. With
// `withSound` the sound number becomes current.soundNumber(); without it the number is kept in
// place and becomes 0 on a move. Ok, NotFound (also for an unsuitable word), AlreadyPresent or
// FileError.
DictResult AmendWord(DictionaryFile& file, const CurrentWord& current, std::string_view word,
                     bool withSound);
// RemoveWord: Ok, NotFound (also when the free list was full: the word is gone all the same),
// SoundLinked (nothing written), InvalidWord or FileError.
DictResult RemoveWord(DictionaryFile& file, std::string_view word);

// Sets every field of `current` from the head at `recordOffset`, and its packed image; false
// (and `current` unchanged) when the head cannot be read.
bool LoadCurrentWord(DictionaryFile& file, CurrentWord& current, std::uint32_t recordOffset);
// Builds `current.packed()`: statusLow and flags from the fields, with their read rules.
void PackCurrentWord(CurrentWord& current);
// Packs and writes the four bytes at recordOffset + 4 (one attempt). How a bee records a new
// status: LoadCurrentWord, change status[user], WriteCurrentStatus.
bool WriteCurrentStatus(DictionaryFile& file, CurrentWord& current, std::uint32_t recordOffset);

// The filter of list building and the sequential reader. Mode 2: category only. Otherwise the
// record's language must suit `language` (1 accepts 1 and 3, 2 accepts 2 and 3, anything else
// nothing) and its category equal `category`; mode 1 stops there; mode 0 also tests the status
// of `user`: a wanted status 0 to 2 must be equal, 3 accepts every status but 3.
bool WordMatches(const WordHead& head, unsigned language, unsigned category, unsigned status,
                 int mode, int user);

// "Failure", "Neutral", "Successful", "Mastered"; "Unknown" otherwise. Reports say "Default"
// for status 1: ReportStatusName.
std::string StatusName(unsigned status);
std::string ReportStatusName(unsigned status);
// "UK English Only", "USA English only", "Both UK and USA"; "Unknown" otherwise.
std::string LanguageName(unsigned language);

}  // namespace tavimo
