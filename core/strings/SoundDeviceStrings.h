/*
 * Names the ids under which sound texts are looked up; the wording itself is held in a table of
 * StringEntry records. StringTable.cpp merges that table with those of the other subsystems, and
 * code passes an id from here to FindString or one of the Load functions. The ids are grouped by
 * use with gaps between the groups. SoundError texts start at 42200 and the next named id is
 * 42300, so error values from 0 to 99 fit before they would run into kPleaseUK.
 */
#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of sound playback and output devices, the playback and recording device dialogs, recording
// and the feedback sound files.
namespace tavimo::ids {

// Output devices and playback.
inline constexpr int kPoorQualityDevice = 42100;
inline constexpr int kCannotRecognizeSoundCard = 42101;
inline constexpr int kErrorPlayingCaption = 42103;
inline constexpr int kProblemsStoppingCaption = 42104;
inline constexpr int kProblemsClosingCaption = 42105;
inline constexpr int kNoSoundDeviceId = 42106;
inline constexpr int kSoundWarningCaption = 42107;

// The playback device dialog.
inline constexpr int kNoPlaybackDevices = 42110;
inline constexpr int kMakingFirstDevice = 42111;
inline constexpr int kCapsBadDeviceId = 42112;
inline constexpr int kCapsNoDriver = 42113;
inline constexpr int kCapsNoMemory = 42114;
inline constexpr int kCapsOtherError = 42115;
// The eight ids from here form four pairs of opposite answers, in the same order as the labels
// from kQualityLabel on: label 42131 + n goes with the pair at 42120 + 2n, so kSyncLabel (n = 2)
// goes with 42124 and 42125.
inline constexpr int kHighQuality = 42120;
inline constexpr int kLowQuality = 42121;
inline constexpr int kVolumeAdjustable = 42122;
inline constexpr int kVolumeFixed = 42123;
inline constexpr int kDeviceBlocks = 42124;
inline constexpr int kDeviceDoesNotBlock = 42125;
inline constexpr int kMonoOnly = 42126;
inline constexpr int kStereoOrMore = 42127;
inline constexpr int kPlaybackDlgTitle = 42130;
inline constexpr int kQualityLabel = 42131;
inline constexpr int kVolumeLabel = 42132;
inline constexpr int kSyncLabel = 42133;
inline constexpr int kMonoLabel = 42134;

// Recording.
inline constexpr int kInputCannotRecord = 42140;
inline constexpr int kUnableToCheckRecord = 42141;
inline constexpr int kUnableToRecord = 42142;
// The text starts with its own backslash, so it is joined to a folder path that does not end in
// one.
inline constexpr int kRecordedFileName = 42143;  // "\recorded.wav"
inline constexpr int kSectionRecording = 42144;
inline constexpr int kKeySampleRate = 42145;
inline constexpr int kKeySampleSize = 42146;
inline constexpr int kKeyChannels = 42147;
inline constexpr int kMissingKeyMarker = 42148;  // "N283G32"
inline constexpr int kValueRate11025 = 42150;
inline constexpr int kValueRate22050 = 42151;
inline constexpr int kValueRate44100 = 42152;
inline constexpr int kValueSize8 = 42153;
inline constexpr int kValueSize16 = 42154;
inline constexpr int kValueChannels1 = 42155;
inline constexpr int kValueChannels2 = 42156;

// The recording setup dialog.
inline constexpr int kRecordSetupTitle = 42160;
// These labels have ids apart from the kValue ones above, so a label can be reworded without
// changing the value text.
inline constexpr int kRadio11025 = 42161;
inline constexpr int kRadio22050 = 42162;
inline constexpr int kRadio44100 = 42163;
inline constexpr int kRadioMono = 42164;
inline constexpr int kRadioStereo = 42165;
inline constexpr int kRadio8Bits = 42166;
inline constexpr int kRadio16Bits = 42167;
inline constexpr int kGroupSamplingRate = 42168;
inline constexpr int kGroupChannels = 42169;
inline constexpr int kGroupSamplingSize = 42170;

// Texts of the sound backend's errors: kSoundErrorBase + the SoundError value.
inline constexpr int kSoundErrorBase = 42200;

// Feedback and letter sound files in progdata.
inline constexpr int kPleaseUK = 42300;
inline constexpr int kPleaseUS = 42301;
inline constexpr int kFailedUKBase = 42302;  // four files
// Each base covers four consecutive ids: 42302 to 42305 for the UK, then 42306 to 42309 here. A
// fifth file in a group would take the first id of the next one.
inline constexpr int kFailedUSBase = 42306;
inline constexpr int kSuccessUKBase = 42310;
inline constexpr int kSuccessUSBase = 42314;
inline constexpr int kEnterAnswerUK = 42318;
inline constexpr int kEnterAnswerUS = 42319;
inline constexpr int kFollowUK = 42320;
inline constexpr int kFollowUS = 42321;
inline constexpr int kAdvanceLevel = 42322;
inline constexpr int kDownLevel = 42323;
inline constexpr int kNoWordIn = 42324;
inline constexpr int kLetterSoundStem = 42325;  // "square"
inline constexpr int kLetterZzUS = 42327;       // "zz"
inline constexpr int kOutOfTimeUK = 42328;
inline constexpr int kOutOfTimeUS = 42329;

}  // namespace tavimo::ids

namespace tavimo {
// Listed in kTables of StringTable.cpp, which calls it when the merged table is first built.
std::span<const StringEntry> SoundDeviceStrings();
}
