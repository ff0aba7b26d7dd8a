/*
 * Supplies the texts for choosing a playback device, setting up recording and reporting sound
 * errors, together with the names of the sound files used as spoken prompts. Most rows use an id
 * straight from the header, but the error rows get theirs from Err(), which ties them to the
 * SoundError enumeration. The prompts for failure and success are reached by a base id plus an
 * index. All of it sits in one constant table that is handed out as a read-only view.
 */
#include "strings/SoundDeviceStrings.h"

#include "sound/SoundError.h"

namespace tavimo {
namespace {

// Turns an error into its text id by adding the enumerator's number to kSoundErrorBase, so an
// error numbered 3 gets kSoundErrorBase + 3. Code that looks up an error's text must form the same
// sum. A new enumerator needs a row of its own in the table below, and the ids after the base must
// stay free up to the highest error number. The function is constexpr because the constexpr table
// calls it in its initializer.
constexpr int Err(SoundError e) {
    return ids::kSoundErrorBase + static_cast<int>(e);
}

// Each failed and success set has four rows, so the index added to its base must be 0 to 3. The
// file names count differently: index 2 gives "afailed3.wav" and "csuccess.wav" for the UK,
// "ufailed3.wav" and "wsuccess.wav" for the US. The sampling values and the radio captions are
// separate rows, "11025" beside "11025Hz", so the unit stays out of the value. "\recorded.wav"
// brings its own backslash and follows a folder without one at its end. "square" and "zz" carry no
// extension, unlike the file names around them.
constexpr StringEntry kEntries[] = {
    {ids::kPoorQualityDevice, "%s sound device is poor quality - will try find a better one."},
    {ids::kCannotRecognizeSoundCard,
     "Sorry, I cannot recognize your sound card. \r\n I must disable the sound"},
    {ids::kErrorPlayingCaption, "Error playing sound waveform"},
    {ids::kProblemsStoppingCaption, "Problems stopping the sound."},
    {ids::kProblemsClosingCaption, "Problems closing the sound."},
    {ids::kNoSoundDeviceId, "No sound device identifier."},
    {ids::kSoundWarningCaption, "Sound Warning!"},

    {ids::kNoPlaybackDevices, "No Playback devices found!"},
    {ids::kMakingFirstDevice, "Making your selected Playback devices ID the first one"},
    {ids::kCapsBadDeviceId, "Specified device identifier is out of range."},
    {ids::kCapsNoDriver, "No device driver is present."},
    {ids::kCapsNoMemory, "Unable to allocate or lock memory."},
    {ids::kCapsOtherError, "Error attempting to get waveform apabilities."},
    {ids::kHighQuality, "High quality playback on this sound device. [ Good ]"},
    {ids::kLowQuality, "Low quality playback on this sound device. [ Bad ]"},
    {ids::kVolumeAdjustable, "Can adjust the volume on this sound device. [ Good ]"},
    {ids::kVolumeFixed, "Fixed volume on this sound device. [ Bad ]"},
    {ids::kDeviceBlocks, "This sound device will block while playing. [ Bad ] "},
    {ids::kDeviceDoesNotBlock, "This sound device will not block while playing. [ Good ]"},
    {ids::kMonoOnly, "Mono play back only."},
    {ids::kStereoOrMore, "Stereo play back or greater."},
    {ids::kPlaybackDlgTitle, "Select Playback device"},
    {ids::kQualityLabel, "Quality"},
    {ids::kVolumeLabel, "Volume"},
    {ids::kSyncLabel, "Sychronisation"},
    {ids::kMonoLabel, "Mono status"},

    {ids::kInputCannotRecord, "Your default input device cannot record - select another."},
    {ids::kUnableToCheckRecord, "Unable to check if can record"},
    {ids::kUnableToRecord, "Unable to record"},
    {ids::kRecordedFileName, "\\recorded.wav"},
    {ids::kSectionRecording, "Recording data"},
    {ids::kKeySampleRate, "Sample rate"},
    {ids::kKeySampleSize, "Sample size"},
    {ids::kKeyChannels, "Channels"},
    {ids::kMissingKeyMarker, "N283G32"},
    {ids::kValueRate11025, "11025"},
    {ids::kValueRate22050, "22050"},
    {ids::kValueRate44100, "44100"},
    {ids::kValueSize8, "8"},
    {ids::kValueSize16, "16"},
    {ids::kValueChannels1, "1"},
    {ids::kValueChannels2, "2"},

    {ids::kRecordSetupTitle, "Set recording data"},
    {ids::kRadio11025, "11025Hz"},
    {ids::kRadio22050, "22050Hz"},
    {ids::kRadio44100, "44100Hz"},
    {ids::kRadioMono, "Mono"},
    {ids::kRadioStereo, "Stereo"},
    {ids::kRadio8Bits, "8 bits"},
    {ids::kRadio16Bits, "16 bits"},
    {ids::kGroupSamplingRate, "Sampling rate"},
    {ids::kGroupChannels, "Channels"},
    {ids::kGroupSamplingSize, "Sampling Size"},

    {Err(SoundError::FileNotFound), "The sound file cannot be found."},
    {Err(SoundError::BadFile), "The file is not a wave file that can be played."},
    {Err(SoundError::NoSuchDevice), "The chosen sound device is not available."},
    {Err(SoundError::DevicesInUse),
     "All sound devices that can play files in this format are in use."},
    {Err(SoundError::DeviceFailed), "The sound device reported an error."},
    {Err(SoundError::NotOpen), "No sound file is open."},
    {Err(SoundError::CannotWrite), "The recording cannot be written to the file."},
    {Err(SoundError::FormatNotSupported), "The sound device does not support this format."},
    {Err(SoundError::Other), "The sound system reported an unexpected error."},

    {ids::kPleaseUK, "aplease.wav"},
    {ids::kPleaseUS, "uplease.wav"},
    {ids::kFailedUKBase + 0, "afailed1.wav"},
    {ids::kFailedUKBase + 1, "afailed2.wav"},
    {ids::kFailedUKBase + 2, "afailed3.wav"},
    {ids::kFailedUKBase + 3, "afailed4.wav"},
    {ids::kFailedUSBase + 0, "ufailed1.wav"},
    {ids::kFailedUSBase + 1, "ufailed2.wav"},
    {ids::kFailedUSBase + 2, "ufailed3.wav"},
    {ids::kFailedUSBase + 3, "ufailed4.wav"},
    {ids::kSuccessUKBase + 0, "asuccess.wav"},
    {ids::kSuccessUKBase + 1, "bsuccess.wav"},
    {ids::kSuccessUKBase + 2, "csuccess.wav"},
    {ids::kSuccessUKBase + 3, "dsuccess.wav"},
    {ids::kSuccessUSBase + 0, "usuccess.wav"},
    {ids::kSuccessUSBase + 1, "vsuccess.wav"},
    {ids::kSuccessUSBase + 2, "wsuccess.wav"},
    {ids::kSuccessUSBase + 3, "xsuccess.wav"},
    {ids::kEnterAnswerUK, "aenteran.wav"},
    {ids::kEnterAnswerUS, "uenteran.wav"},
    {ids::kFollowUK, "afollow.wav"},
    {ids::kFollowUS, "ufollow.wav"},
    {ids::kAdvanceLevel, "advlevel.wav"},
    {ids::kDownLevel, "dwnlevel.wav"},
    {ids::kNoWordIn, "nowordin.wav"},
    {ids::kLetterSoundStem, "square"},
    {ids::kLetterZzUS, "zz"},
    {ids::kOutOfTimeUK, "autoftim.wav"},
    {ids::kOutOfTimeUS, "uutoftim.wav"},
};

}  // namespace

// The view covers static constant data, so it can be kept for the whole run and read from several
// threads without locking.
std::span<const StringEntry> SoundDeviceStrings() {
    return kEntries;
}

}  // namespace tavimo
