#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Random.h"
#include "sound/SoundPlayer.h"

namespace tavimo {

// The bee's feedback sounds, wave files in the progdata folder.
enum class FeedbackSound {
    Please,        // when each word is fetched
    Failed,        // a wrong answer that is not empty; one of four
    Success,       // a right answer; one of four
    EnterAnswer,   // when the answer box opens
    Follow,        // instead of a word's recording that is missing or cannot be played
    AdvanceLevel,  // promotion
    DownLevel,     // demotion
    NoWordIn,      // a wrong answer with an empty answer box
    OutOfTime,     // a key typed after the answer time (browse)
};

// The file name of `sound` in the UK set (`englishUK`) or the US set; `variant` 0..3 picks one of
// the four Failed and Success files and is ignored for the others.
std::string FeedbackSoundName(FeedbackSound sound, bool englishUK, int variant = 0);

// dataFolder/progdata/<name>. Failed and Success take one of their four files at random, each
// equally likely.
std::filesystem::path FeedbackSoundPath(const std::filesystem::path& dataFolder,
                                        FeedbackSound sound, bool englishUK, Random& random);

// The letter sound of the ripple: "square" + the lower-case letter + ".wav" in progdata; the z
// is "squarezz.wav" with the US language flag. Empty for a character that is not a letter A-Z.
std::filesystem::path LetterSoundPath(const std::filesystem::path& dataFolder, char letter,
                                      bool englishUS);

// Plays a feedback sound when sound is on and a device was chosen.
void PlayFeedback(SoundPlayer& player, const std::filesystem::path& dataFolder, FeedbackSound sound,
                  bool englishUK, Random& random);
// Plays a letter sound of the ripple on the same terms.
void PlayLetterSound(SoundPlayer& player, const std::filesystem::path& dataFolder, char letter,
                     bool englishUS);

// Plays the word's own recording, or the follow sound when it has none (number 0 or 10,000 and
// above), its file name cannot be built or it does not play. `soundNumber` is the record's
// number in dictionary mode (0 when its `soundOn` is 0) or the one found in the dictionary in
// text mode. Nothing happens while sound is off or there is no device.
void PlayWordRecording(SoundPlayer& player, const std::filesystem::path& dataFolder,
                       std::string_view word, unsigned soundNumber, bool englishUK);

// What is heard for a word without a usable recording.
enum class MissingRecording {
    Follow,   // the follow sound
    Speak,    // the word in synthesised speech (the follow sound when speech cannot be made)
    Nothing,  // nothing: the word is to be said again, and there is nothing to say
};

// The word itself: its recording when it has a usable one (the rules of PlayWordRecording), and
// otherwise what `missing` says. `englishUK` picks the follow sound's set and the voice. Returns
// true when the word itself, its recording or its speech, was heard. Nothing happens (false)
// while sound is off or there is no device.
bool PlayWordSound(SoundPlayer& player, const std::filesystem::path& dataFolder,
                   std::string_view word, unsigned soundNumber, bool englishUK,
                   MissingRecording missing);

// The name a transcript gives the speech of `word`: "speech:en-gb:" or "speech:en-us:" + word.
std::string SpeechSoundName(std::string_view word, bool englishUK);

}  // namespace tavimo
