#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of speech for words without a recording, the per-learner settings file, dictation and
// "say it again".
namespace tavimo::ids {

// The per-learner settings file progdata/learner<N>.ini.
inline constexpr int kLearnerFileStem = 52000;       // "learner"
inline constexpr int kLearnerFileExtension = 52001;  // ".ini"
inline constexpr int kLearnerSectionSound = 52002;   // "Sound"
inline constexpr int kLearnerKeySpeakMissing = 52003;
inline constexpr int kLearnerKeyDictation = 52004;
inline constexpr int kLearnerValueYes = 52005;
inline constexpr int kLearnerValueNo = 52006;

// The learn page's check boxes.
inline constexpr int kSpeakMissingOption = 52010;  // "Speak words that have no recording"
inline constexpr int kDictationOption = 52011;     // "Hear only (dictation)"
inline constexpr int kSpeechGroup = 52012;

// The "Speech" section of Tvmix.ini.
inline constexpr int kSectionSpeech = 52020;
inline constexpr int kKeySpeechRate = 52021;
inline constexpr int kKeySpeechPitch = 52022;

// The bee window.
inline constexpr int kDictationListen = 52030;  // shown instead of the word in dictation
inline constexpr int kSayAgainButton = 52031;
inline constexpr int kSayAgainTip = 52032;

// The transcript's name of a spoken word: "speech:en-gb:" + the word.
inline constexpr int kSpeechSoundPrefix = 52040;
inline constexpr int kVoiceUK = 52041;  // "en-gb"
inline constexpr int kVoiceUS = 52042;  // "en-us"

// tavimo-admin sound say.
inline constexpr int kSayUsage = 52050;
inline constexpr int kSayFailed = 52051;
inline constexpr int kSayWavFailed = 52052;
inline constexpr int kSayWritten = 52053;

// The dictionary editor's button that says the typed word.
inline constexpr int kEditorSpeak = 52060;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> SpeechStrings();
}  // namespace tavimo
