#pragma once

#include <string_view>

#include "dictionary/DictionaryFile.h"
#include "platform/Random.h"

namespace tavimo {

// Is spare number's answers.
inline constexpr int kSoundNumberInUse = 0;
inline constexpr int kSoundNumberSpare = 1;
inline constexpr int kSoundNumberUnsuitableWord = 3;
inline constexpr int kSoundNumberFileError = 4;

// Whether `number` is free for the word's recording: 1 when no word of either table with the
// same sound prefix carries that sound number, 0 when one does, 3 when the word fails
// validation, 4 when the tables cannot be read or the prefix's bucket is damaged. Only the
// bucket of the prefix's first two letters can hold words with that prefix.
int IsSpareNumber(DictionaryFile& file, std::string_view word, unsigned number);

// Draws numbers 1 to 9,999 from `random` (reseeded first, as the program seeds from the clock)
// until Is spare number accepts one. 0 when 10,000 counted draws found none (draws of 0 are not
// counted) or the test gave 3 or 4.
unsigned ChooseSpareNumber(DictionaryFile& file, std::string_view word, Random& random);

}  // namespace tavimo
