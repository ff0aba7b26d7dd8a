#pragma once

#include <string>
#include <string_view>

#include "WaveFileReader.h"
#include "sound/SoundError.h"
#include "sound/SpeechSettings.h"

namespace tavimo::sound {

// Synthesises one word to 16-bit mono PCM in memory with libespeak-ng, in a U.K. (en-gb) or U.S.
// (en-us) English voice at the rate and pitch of `settings`. The library keeps one global state
// and is not thread-safe: every call is serialised by one lock, and the library is initialised
// on first use. `word` is code page 1252; it is spoken in lower case, so that a short word in
// capitals is said as a word and not spelt. Other when the library or its voice data cannot be
// used, or the word gives no sound.
SoundError SynthesizeSpeech(std::string_view word, bool englishUK, const SpeechSettings& settings,
                            WaveSamples& out);

// The phonemes of `word` (code page 1252) in the same voice as SynthesizeSpeech would speak it,
// as espeak_TextToPhonemes gives them in espeak-ng's ASCII mnemonics with stress marks
// ("g'Es" for GUESS), the clauses of a word with punctuation joined by spaces. Under the same
// lock as the synthesis; empty when the library or its voice data cannot be used, or the word
// is empty.
std::string WordPhonemes(std::string_view word, bool englishUK);

}  // namespace tavimo::sound
