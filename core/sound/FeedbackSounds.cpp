/*
 * Builds the paths of wave files from string resources and hands them to a SoundPlayer. A feedback
 * sound goes from its enum value to a string id, then to a file name and a path in progdata; a
 * word tries its own recording first and then falls back as the caller asked. The play functions
 * ask CanPlay before they do anything else, so a silent player costs no path building and no
 * random number.
 */
#include "sound/FeedbackSounds.h"

#include "app/Paths.h"
#include "sound/SoundNaming.h"
#include "strings/AppStrings.h"
#include "strings/SoundDeviceStrings.h"
#include "strings/SoundStrings.h"
#include "strings/SpeechStrings.h"

namespace tavimo {
namespace {

int NameId(FeedbackSound sound, bool uk, int variant) {
    // An out-of-range variant becomes 0, so base + v cannot run into the id of another text.
    const int v = variant < 0 || variant > 3 ? 0 : variant;
    switch (sound) {
        case FeedbackSound::Please:
            return uk ? ids::kPleaseUK : ids::kPleaseUS;
        case FeedbackSound::Failed:
            // Relies on the four ids of a set being consecutive: variant 2 is base + 2.
            return (uk ? ids::kFailedUKBase : ids::kFailedUSBase) + v;
        case FeedbackSound::Success:
            return (uk ? ids::kSuccessUKBase : ids::kSuccessUSBase) + v;
        case FeedbackSound::EnterAnswer:
            return uk ? ids::kEnterAnswerUK : ids::kEnterAnswerUS;
        case FeedbackSound::Follow:
            return uk ? ids::kFollowUK : ids::kFollowUS;
        case FeedbackSound::AdvanceLevel:
            return ids::kAdvanceLevel;
        case FeedbackSound::DownLevel:
            return ids::kDownLevel;
        case FeedbackSound::NoWordIn:
            return ids::kNoWordIn;
        case FeedbackSound::OutOfTime:
            return uk ? ids::kOutOfTimeUK : ids::kOutOfTimeUS;
    }
    // Reached only by a value that is not one of the enumerators.
    return ids::kFollowUK;
}

std::filesystem::path InProgdata(const std::filesystem::path& dataFolder, const std::string& name) {
    return DocumentedPath(dataFolder, {LoadString(ids::kProgdataFolder), name});
}

}  // namespace

std::string FeedbackSoundName(FeedbackSound sound, bool englishUK, int variant) {
    return LoadString(NameId(sound, englishUK, variant));
}

std::filesystem::path FeedbackSoundPath(const std::filesystem::path& dataFolder,
                                        FeedbackSound sound, bool englishUK, Random& random) {
    int variant = 0;
    // Only these two sounds draw from `random`; the others leave its sequence where it was.
    if (sound == FeedbackSound::Failed || sound == FeedbackSound::Success) {
        variant = random.Next() % 4;
    }
    return InProgdata(dataFolder, FeedbackSoundName(sound, englishUK, variant));
}

// The flag here is englishUS, the opposite sense of the englishUK taken by the feedback and word
// functions, so a caller must not pass one for the other.
std::filesystem::path LetterSoundPath(const std::filesystem::path& dataFolder, char letter,
                                      bool englishUS) {
    char lower = letter;
    // Plain ASCII ranges keep the result independent of the locale; accented letters fall out at
    // the next check.
    if (lower >= 'A' && lower <= 'Z') {
        lower = static_cast<char>(lower - 'A' + 'a');
    }
    if (lower < 'a' || lower > 'z') {
        return {};
    }
    std::string name = LoadString(ids::kLetterSoundStem);
    // The condition is the whole `&&` expression: z gets the double form only with the U.S. flag,
    // and b always gives "b".
    name += lower == 'z' && englishUS ? LoadString(ids::kLetterZzUS) : std::string(1, lower);
    name += LoadString(ids::kSoundFileExtension);
    return InProgdata(dataFolder, name);
}

void PlayFeedback(SoundPlayer& player, const std::filesystem::path& dataFolder, FeedbackSound sound,
                  bool englishUK, Random& random) {
    if (player.CanPlay()) {
        player.PlayWaveform(FeedbackSoundPath(dataFolder, sound, englishUK, random));
    }
}

void PlayLetterSound(SoundPlayer& player, const std::filesystem::path& dataFolder, char letter,
                     bool englishUS) {
    if (!player.CanPlay()) {
        return;
    }
    const auto path = LetterSoundPath(dataFolder, letter, englishUS);
    if (!path.empty()) {
        player.PlayWaveform(path);
    }
}

// Drops the result, so its caller cannot tell the recording from the follow sound.
void PlayWordRecording(SoundPlayer& player, const std::filesystem::path& dataFolder,
                       std::string_view word, unsigned soundNumber, bool englishUK) {
    PlayWordSound(player, dataFolder, word, soundNumber, englishUK, MissingRecording::Follow);
}

bool PlayWordSound(SoundPlayer& player, const std::filesystem::path& dataFolder,
                   std::string_view word, unsigned soundNumber, bool englishUK,
                   MissingRecording missing) {
    if (!player.CanPlay()) {
        return false;
    }
    // 0 means no recording, and 9999 is the highest number with a file name.
    if (soundNumber != 0 && soundNumber < 10000) {
        const auto path = LinkedSoundPath(dataFolder, word, soundNumber);
        // An empty path means no name could be built; it is treated like a file that failed to
        // play.
        if (!path.empty() && player.PlayWaveform(path)) {
            return true;
        }
        // A failed play may have turned sound off for the dialog; then nothing more is heard.
        if (!player.CanPlay()) {
            return false;
        }
    }
    if (missing == MissingRecording::Speak && player.SpeakWord(word, englishUK)) {
        return true;
    }
    // Speak also arrives here when speech failed. CanPlay is asked again because that attempt may
    // have changed the player's state.
    if (missing != MissingRecording::Nothing && player.CanPlay()) {
        player.PlayWaveform(
            InProgdata(dataFolder, FeedbackSoundName(FeedbackSound::Follow, englishUK)));
    }
    // The follow sound does not count as the word being heard.
    return false;
}

// With englishUK, "tree" gives "speech:en-gb:tree".
std::string SpeechSoundName(std::string_view word, bool englishUK) {
    return LoadString(ids::kSpeechSoundPrefix) +
           LoadString(englishUK ? ids::kVoiceUK : ids::kVoiceUS) + ":" + std::string(word);
}

}  // namespace tavimo
