#include "strings/SpeechStrings.h"

namespace tavimo {
namespace {

constexpr StringEntry kEntries[] = {
    {ids::kLearnerFileStem, "learner"},
    {ids::kLearnerFileExtension, ".ini"},
    {ids::kLearnerSectionSound, "Sound"},
    {ids::kLearnerKeySpeakMissing, "Speak words that have no recording"},
    {ids::kLearnerKeyDictation, "Hear only (dictation)"},
    {ids::kLearnerValueYes, "Yes"},
    {ids::kLearnerValueNo, "No"},
    {ids::kSpeakMissingOption, "Speak words that have no &recording"},
    {ids::kDictationOption, "Hear only (&dictation)"},
    {ids::kSpeechGroup, "Hearing the words"},
    {ids::kSectionSpeech, "Speech"},
    {ids::kKeySpeechRate, "Rate"},
    {ids::kKeySpeechPitch, "Pitch"},
    {ids::kDictationListen, "Listen to the word..."},
    {ids::kSayAgainButton, "Say it again"},
    {ids::kSayAgainTip, "Say the word again (F5)"},
    {ids::kSpeechSoundPrefix, "speech:"},
    {ids::kVoiceUK, "en-gb"},
    {ids::kVoiceUS, "en-us"},
    {ids::kSayUsage, "usage: tavimo-admin sound say WORD [--uk|--us] [--wav OUT]"},
    {ids::kSayFailed, "Unable to speak the word"},
    {ids::kSayWavFailed, "Unable to write the wave file"},
    {ids::kSayWritten, "Written: "},
    {ids::kEditorSpeak, "Sa&y the word"},
};

}  // namespace

std::span<const StringEntry> SpeechStrings() {
    return kEntries;
}

}  // namespace tavimo
