/*
 * Holds the wording for the sound file ids and hands it out as one span. StringTable.cpp copies
 * the entries into its sorted table, so the order here does not affect lookup.
 */
#include "strings/SoundStrings.h"

namespace tavimo {
namespace {

// The texts are string literals, so the views stay valid after the entries are copied. In the file
// filter, '|' parts each description from its pattern and '||' ends the list, so the bars must
// survive rewording.
constexpr StringEntry kEntries[] = {
    {ids::kSoundFolderSuffix, "wavefrm"},
    {ids::kSoundFileExtension, ".wav"},
    {ids::kSoundPrefixFiller, "X"},
    {ids::kOpenFileTitle, "Open file"},
    {ids::kWaveFileFilter, "Waveform Files (*.wav)|*.wav|All Files(*.*)|*.*||"},
    {ids::kOnlyWaveforms, "Only waveforms please"},
    {ids::kFirstAddWord, "First add the word to the dictionary"},
    {ids::kDeleteOldSoundFirst, "Delete old sound before trying to add new one"},
    {ids::kNoSpareNumbers, "No spare index numbers!"},
    {ids::kNoValidFileName, "Unable to produce a valid file name"},
    {ids::kNoWaveformFolder, "Unable to find waveform folder"},
    {ids::kSoundExistsOverwrite,
     "A sound already exists with that name - do you want to overwrite it?"},
    {ids::kExistingFilenameCaption, "Existing Filename = %s"},
    {ids::kUnableToMoveWaveform, "Unable to move waveform into folder"},
    {ids::kNoSoundToUnlink, "Sorry no sound to unlink"},
    {ids::kUnlinkQuestion, "Are you sure you want to unlink waveform?"},
    {ids::kWarningCaption, "Warning"},
    {ids::kUnableToAmendSound, "Unable to amend sound information"},
    {ids::kNoWordToDeleteSound, "No word, so can not delete sound"},
    {ids::kDeleteSoundQuestion, "Are you sure you want to delete sound?"},
    {ids::kRemoveSoundFailedContinue, "Unable to remove the sound waveform file, continue?"},
    {ids::kSoundWordNotSuitable, "Word not suitable for Dictionary"},
};

}  // namespace

// The span points into the static array and stays valid for the whole run.
std::span<const StringEntry> SoundStrings() {
    return kEntries;
}

}  // namespace tavimo
