#include "SpeechSynthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <string>

#include "text/CodePage1252.h"

namespace tavimo::sound {
namespace {

std::mutex& SpeechLock() {
    static std::mutex lock;
    return lock;
}

// Collects the samples of one synthesis: the callback gets the buffer as its user data.
int Collect(short* wav, int count, espeak_EVENT* events) {
    if (wav == nullptr || events == nullptr) {
        return 0;
    }
    auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
    out->insert(out->end(), wav, wav + count);
    return 0;
}

// The sample rate, or 0 when the library cannot start (missing voice data). Tried once.
int Initialise() {
    static const int rate = [] {
        // DONT_EXIT: a missing data folder must give an error, not end the program.
        const int r =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (r <= 0) {
            return 0;
        }
        espeak_SetSynthCallback(&Collect);
        return r;
    }();
    return rate;
}

// Voices by their language: selecting by name fails for "en-gb" and keeps the old voice.
bool SelectVoice(bool englishUK) {
    espeak_VOICE voice{};
    voice.languages = englishUK ? "en-gb" : "en-us";
    return espeak_SetVoiceByProperties(&voice) == EE_OK;
}

}  // namespace

SoundError SynthesizeSpeech(std::string_view word, bool englishUK, const SpeechSettings& settings,
                            WaveSamples& out) {
    const std::string text = Cp1252ToUtf8(ToLower1252(word));
    if (text.empty()) {
        return SoundError::Other;
    }
    std::lock_guard<std::mutex> hold(SpeechLock());
    const int rate = Initialise();
    if (rate == 0) {
        return SoundError::Other;
    }
    if (!SelectVoice(englishUK)) {
        return SoundError::Other;
    }
    espeak_SetParameter(espeakRATE, settings.rate, 0);
    espeak_SetParameter(espeakPITCH, settings.pitch, 0);
    std::vector<std::int16_t> samples;
    const espeak_ERROR synth = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                            espeakCHARS_UTF8, nullptr, &samples);
    if (synth != EE_OK || samples.empty()) {
        return SoundError::Other;
    }
    out.sampleRate = rate;
    out.channels = 1;
    out.samples = std::move(samples);
    return SoundError::None;
}

std::string WordPhonemes(std::string_view word, bool englishUK) {
    // In lower case, as it is spoken: a short word in capitals would be read letter by letter.
    const std::string text = Cp1252ToUtf8(ToLower1252(word));
    if (text.empty()) {
        return {};
    }
    std::lock_guard<std::mutex> hold(SpeechLock());
    if (Initialise() == 0 || !SelectVoice(englishUK)) {
        return {};
    }
    // One call translates up to the next clause break and moves `rest` past it, or sets it to
    // null at the end. The returned text is the library's own buffer, copied before the next call.
    std::string phonemes;
    const void* rest = text.c_str();
    while (rest != nullptr) {
        const void* before = rest;
        const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
        if (clause != nullptr && *clause != '\0') {
            if (!phonemes.empty()) {
                phonemes += ' ';
            }
            phonemes += clause;
        }
        if (rest == before) {
            break;
        }
    }
    return phonemes;
}

}  // namespace tavimo::sound
