/*
 * Holds the wording of the spelling bee window's controls, one row for each id from 44500 to
 * 44528, and gives it out as a read-only view. Captions that switch have two rows, one for off and
 * one for on, so the choice between them is left to the caller.
 */
#include "strings/BeeWindowStrings.h"

namespace tavimo {
namespace {

// The letter after "&" is the mnemonic. "S&top" uses t because "&Start" has S, and both captions
// of an on/off pair keep the same letter.
constexpr StringEntry kEntries[] = {
    {ids::kBeeWinStart, "&Start"},
    {ids::kBeeWinRepeat, "&Repeat"},
    {ids::kBeeWinStop, "S&top"},
    {ids::kBeeWinEnter, "Enter"},
    {ids::kBeeWinOk, "&OK"},
    {ids::kBeeWinHelp, "&Help"},
    {ids::kBeeWinLearnOff, "&Learn off"},
    {ids::kBeeWinLearnOn, "&Learn on"},
    {ids::kBeeWinSoundOff, "Soun&d Off"},
    {ids::kBeeWinSoundOn, "Soun&d On"},
    {ids::kBeeWinSelectAudio, "Select &Audio"},
    {ids::kBeeWinFailuresOff, "&Failures to Scrap Pad  : Off"},
    {ids::kBeeWinFailuresOn, "&Failures to Scrap Pad  : On"},
    {ids::kBeeWinBlankOff, "&Blank word if sound available:  Off"},
    {ids::kBeeWinBlankOn, "&Blank word if sound available:  On"},
    {ids::kBeeWinChangeColours, "&Change Text  and  Background"},
    {ids::kBeeWinListSize, "List size"},
    {ids::kBeeWinMinimum, "Minimum letters"},
    {ids::kBeeWinMaximum, "Maximum letters"},
    {ids::kBeeWinCategory, "Category"},
    {ids::kBeeWinLevelSetAt, "Level set at "},
    {ids::kBeeWinPercent, "%"},
    {ids::kBeeWinScore, "Score"},
    {ids::kBeeWinOutOf, "out of"},
    {ids::kBeeWinLearnMode, "Learn mode:"},
    {ids::kBeeWinDummyLight, "Dummy light"},
    {ids::kBeeWinDefaultO, "O"},
    {ids::kBeeWinHelpTopic, "spellingbee"},
    {ids::kBeeWinDisplayFont, "Courier"},
};

}  // namespace

std::span<const StringEntry> BeeWindowStrings() {
    return kEntries;
}

}  // namespace tavimo
