/*
 * Holds the speech texts, where words stored in settings files stand next to labels shown in
 * windows and by the admin tool. SpeechStrings() hands out the constant array; the order of
 * entries is free, since the shared table sorts them by id.
 */
#include "strings/SpeechStrings.h"

namespace tavimo {
namespace {

// An option label and its learner key share wording but are separate entries: kSpeakMissingOption
// has an & for the keyboard shortcut and is translated, kLearnerKeySpeakMissing has neither, so
// the key stays the same in every language. kSpeechSoundPrefix brings its own colon while the
// voice names have none, so "speech:en-gb:" needs the second colon added.
constexpr StringEntry kEntries[] = {
    {ids::kLearnerFileStem, "learner"},
    {ids::kLearnerFileExtension, ".ini"},
    {ids::kLearnerSectionSound, "Sound"},
    {ids::kLearnerKeySpeakMissing, "Speak words that have no recording"},
    {ids::kLearnerKeyDictation, "Hear only (dictation)"},
    {ids::kLearnerValueYes, "Yes"},
    {ids::kLearnerValueNo, "No"},
    {ids::kSpeakMissingOption, TAVIMO_TR_NOOP("Speech", "Speak words that have no &recording")},
    {ids::kDictationOption, TAVIMO_TR_NOOP("Speech", "Hear only (&dictation)")},
    {ids::kSpeechGroup, TAVIMO_TR_NOOP("Speech", "Hearing the words")},
    {ids::kSectionSpeech, "Speech"},
    {ids::kKeySpeechRate, "Rate"},
    {ids::kKeySpeechPitch, "Pitch"},
    {ids::kDictationListen, TAVIMO_TR_NOOP("Speech", "Listen to the word...")},
    {ids::kSayAgainButton, TAVIMO_TR_NOOP("Speech", "Say it again")},
    {ids::kSayAgainTip, TAVIMO_TR_NOOP("Speech", "Say the word again (F5)")},
    {ids::kSpeechSoundPrefix, "speech:"},
    {ids::kVoiceUK, "en-gb"},
    {ids::kVoiceUS, "en-us"},
    {ids::kSayUsage,
     TAVIMO_TR_NOOP("Speech", "usage: tavimo-admin sound say WORD [--uk|--us] [--wav OUT]")},
    {ids::kSayFailed, TAVIMO_TR_NOOP("Speech", "Unable to speak the word")},
    {ids::kSayWavFailed, TAVIMO_TR_NOOP("Speech", "Unable to write the wave file")},
    {ids::kSayWritten, TAVIMO_TR_NOOP("Speech", "Written: ")},
    {ids::kEditorSpeak, TAVIMO_TR_NOOP("Speech", "Sa&y the word")},
};

}  // namespace

std::span<const StringEntry> SpeechStrings() {
    return kEntries;
}

}  // namespace tavimo
