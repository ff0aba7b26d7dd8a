#pragma once

#include <string>
#include <string_view>

namespace tavimo {

// The spoken form of a word, for telling whether a letter is heard. Empty when it is not known.
class PhonemeSource {
  public:
    virtual ~PhonemeSource() = default;
    // espeak-ng's phoneme mnemonics of `word` (upper case, code page 1252), as
    // espeak_TextToPhonemes gives them in its ASCII form: "dI2st'INgwISIN" for DISTINGUISHING.
    virtual std::string Phonemes(std::string_view word) = 0;
};

}  // namespace tavimo
