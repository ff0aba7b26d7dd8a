/*
 * Gives the sound file texts their ids, 42000 to 42021, below the device texts that start at
 * 42100. An id needs a matching entry in SoundStrings.cpp, or the Load functions return their
 * fallback text.
 */
#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the sound files, their names and their linking to dictionary words.
namespace tavimo::ids {

inline constexpr int kSoundFolderSuffix = 42000;   // "wavefrm"
inline constexpr int kSoundFileExtension = 42001;  // ".wav"
inline constexpr int kSoundPrefixFiller = 42002;   // "X"
inline constexpr int kOpenFileTitle = 42003;
inline constexpr int kWaveFileFilter = 42004;
inline constexpr int kOnlyWaveforms = 42005;
inline constexpr int kFirstAddWord = 42006;
inline constexpr int kDeleteOldSoundFirst = 42007;
inline constexpr int kNoSpareNumbers = 42008;
inline constexpr int kNoValidFileName = 42009;
inline constexpr int kNoWaveformFolder = 42010;
inline constexpr int kSoundExistsOverwrite = 42011;
// The marker is filled by FormatText; loading the text alone leaves "%s" in it.
inline constexpr int kExistingFilenameCaption = 42012;  // "Existing Filename = %s"
inline constexpr int kUnableToMoveWaveform = 42013;
inline constexpr int kNoSoundToUnlink = 42014;
inline constexpr int kUnlinkQuestion = 42015;
// kWarningNoStop in TransferStrings.h has the same wording under its own id, so rewording one
// leaves the other unchanged.
inline constexpr int kWarningCaption = 42016;  // "Warning"
inline constexpr int kUnableToAmendSound = 42017;
inline constexpr int kNoWordToDeleteSound = 42018;
inline constexpr int kDeleteSoundQuestion = 42019;
inline constexpr int kRemoveSoundFailedContinue = 42020;
inline constexpr int kSoundWordNotSuitable = 42021;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> SoundStrings();
}
