/*
 * Supplies the captions, labels and fixed values of the bee window as a constant table reached
 * through one function. Switch buttons have two complete captions, one for on and one for off, so
 * a change of state means showing the other id's text. The bare literals, among them the help
 * topic and the font name, stand outside the "BeeWindow" translation context.
 */
#include "strings/BeeWindowStrings.h"

namespace tavimo {
namespace {

// The letter after each "&" is the button's mnemonic. It is unique among the buttons here, and
// both captions of a switch keep the same one: "S&top" uses T because "&Start" has S. Check a
// changed caption against the rest of the table.
constexpr StringEntry kEntries[] = {
    {ids::kBeeWinStart, TAVIMO_TR_NOOP("BeeWindow", "&Start")},
    {ids::kBeeWinRepeat, TAVIMO_TR_NOOP("BeeWindow", "&Repeat")},
    {ids::kBeeWinStop, TAVIMO_TR_NOOP("BeeWindow", "S&top")},
    {ids::kBeeWinEnter, TAVIMO_TR_NOOP("BeeWindow", "Enter")},
    {ids::kBeeWinOk, TAVIMO_TR_NOOP("BeeWindow", "&OK")},
    {ids::kBeeWinHelp, TAVIMO_TR_NOOP("BeeWindow", "&Help")},
    {ids::kBeeWinLearnOff, TAVIMO_TR_NOOP("BeeWindow", "&Learn off")},
    {ids::kBeeWinLearnOn, TAVIMO_TR_NOOP("BeeWindow", "&Learn on")},
    {ids::kBeeWinSoundOff, TAVIMO_TR_NOOP("BeeWindow", "Soun&d Off")},
    {ids::kBeeWinSoundOn, TAVIMO_TR_NOOP("BeeWindow", "Soun&d On")},
    {ids::kBeeWinSelectAudio, TAVIMO_TR_NOOP("BeeWindow", "Select &Audio")},
    {ids::kBeeWinFailuresOff, TAVIMO_TR_NOOP("BeeWindow", "&Failures to Scrap Pad  : Off")},
    {ids::kBeeWinFailuresOn, TAVIMO_TR_NOOP("BeeWindow", "&Failures to Scrap Pad  : On")},
    {ids::kBeeWinBlankOff, TAVIMO_TR_NOOP("BeeWindow", "&Blank word if sound available:  Off")},
    {ids::kBeeWinBlankOn, TAVIMO_TR_NOOP("BeeWindow", "&Blank word if sound available:  On")},
    {ids::kBeeWinChangeColours, TAVIMO_TR_NOOP("BeeWindow", "&Change Text  and  Background")},
    {ids::kBeeWinListSize, TAVIMO_TR_NOOP("BeeWindow", "List size")},
    {ids::kBeeWinMinimum, TAVIMO_TR_NOOP("BeeWindow", "Minimum letters")},
    {ids::kBeeWinMaximum, TAVIMO_TR_NOOP("BeeWindow", "Maximum letters")},
    {ids::kBeeWinCategory, TAVIMO_TR_NOOP("BeeWindow", "Category")},
    {ids::kBeeWinLevelSetAt, TAVIMO_TR_NOOP("BeeWindow", "Level set at ")},
    {ids::kBeeWinPercent, "%"},
    {ids::kBeeWinScore, TAVIMO_TR_NOOP("BeeWindow", "Score")},
    {ids::kBeeWinOutOf, TAVIMO_TR_NOOP("BeeWindow", "out of")},
    {ids::kBeeWinLearnMode, TAVIMO_TR_NOOP("BeeWindow", "Learn mode:")},
    {ids::kBeeWinDummyLight, TAVIMO_TR_NOOP("BeeWindow", "Dummy light")},
    {ids::kBeeWinDefaultO, "O"},
    {ids::kBeeWinHelpTopic, "spellingbee"},
    {ids::kBeeWinDisplayFont, "Courier"},
};

}  // namespace

// Returns a view, not a copy; the array behind it has static storage.
std::span<const StringEntry> BeeWindowStrings() {
    return kEntries;
}

}  // namespace tavimo
