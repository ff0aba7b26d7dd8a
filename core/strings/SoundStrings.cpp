/*
 * Supplies the sound subsystem's part of the shared string table as one constant array.
 * SoundStrings() returns a view of it, which StringTable.cpp copies into its sorted table on first
 * use. Callers then reach a text by id through the Find and Load functions, and the Load functions
 * send the marked ones through the translator if one is set.
 */
#include "strings/SoundStrings.h"

namespace tavimo {
namespace {

// The first three entries are plain, so they read the same in every language. In kWaveFileFilter
// the bars separate each label from its pattern and the double bar ends the list, so a translation
// must keep them. The %s of kExistingFilenameCaption has to survive translation too, or FormatText
// has nowhere to put the name.
constexpr StringEntry kEntries[] = {
    {ids::kSoundFolderSuffix, "wavefrm"},
    {ids::kSoundFileExtension, ".wav"},
    {ids::kSoundPrefixFiller, "X"},
    {ids::kOpenFileTitle, TAVIMO_TR_NOOP("Sound", "Open file")},
    {ids::kWaveFileFilter,
     TAVIMO_TR_NOOP("Sound", "Waveform Files (*.wav)|*.wav|All Files(*.*)|*.*||")},
    {ids::kOnlyWaveforms, TAVIMO_TR_NOOP("Sound", "Only waveforms please")},
    {ids::kFirstAddWord, TAVIMO_TR_NOOP("Sound", "First add the word to the dictionary")},
    {ids::kDeleteOldSoundFirst,
     TAVIMO_TR_NOOP("Sound", "Delete old sound before trying to add new one")},
    {ids::kNoSpareNumbers, TAVIMO_TR_NOOP("Sound", "No spare index numbers!")},
    {ids::kNoValidFileName, TAVIMO_TR_NOOP("Sound", "Unable to produce a valid file name")},
    {ids::kNoWaveformFolder, TAVIMO_TR_NOOP("Sound", "Unable to find waveform folder")},
    {ids::kSoundExistsOverwrite,
     TAVIMO_TR_NOOP("Sound",
                    "A sound already exists with that name - do you want to overwrite it?")},
    {ids::kExistingFilenameCaption, TAVIMO_TR_NOOP("Sound", "Existing Filename = %s")},
    {ids::kUnableToMoveWaveform, TAVIMO_TR_NOOP("Sound", "Unable to move waveform into folder")},
    {ids::kNoSoundToUnlink, TAVIMO_TR_NOOP("Sound", "Sorry no sound to unlink")},
    {ids::kUnlinkQuestion, TAVIMO_TR_NOOP("Sound", "Are you sure you want to unlink waveform?")},
    {ids::kWarningCaption, TAVIMO_TR_NOOP("Sound", "Warning")},
    {ids::kUnableToAmendSound, TAVIMO_TR_NOOP("Sound", "Unable to amend sound information")},
    {ids::kNoWordToDeleteSound, TAVIMO_TR_NOOP("Sound", "No word, so can not delete sound")},
    {ids::kDeleteSoundQuestion, TAVIMO_TR_NOOP("Sound", "Are you sure you want to delete sound?")},
    {ids::kRemoveSoundFailedContinue,
     TAVIMO_TR_NOOP("Sound", "Unable to remove the sound waveform file, continue?")},
    {ids::kSoundWordNotSuitable, TAVIMO_TR_NOOP("Sound", "Word not suitable for Dictionary")},
};

}  // namespace

std::span<const StringEntry> SoundStrings() {
    // The array has static storage, so the view stays valid after the return.
    return kEntries;
}

}  // namespace tavimo
