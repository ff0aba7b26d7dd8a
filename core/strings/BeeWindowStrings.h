/*
 * Gives the window's control texts their ids and declares the function that returns the table
 * pairing them with wording. A new text needs both a constant here and a row in that table, as
 * neither creates the other.
 */
#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the spelling bee window's controls: button captions, labels and its help topic.
namespace tavimo::ids {

inline constexpr int kBeeWinStart = 44500;
inline constexpr int kBeeWinRepeat = 44501;
inline constexpr int kBeeWinStop = 44502;
inline constexpr int kBeeWinEnter = 44503;
inline constexpr int kBeeWinOk = 44504;
inline constexpr int kBeeWinHelp = 44505;
// In each on/off pair the "off" id comes first and "on" is one higher: 44506 and 44507 here.
inline constexpr int kBeeWinLearnOff = 44506;
inline constexpr int kBeeWinLearnOn = 44507;
inline constexpr int kBeeWinSoundOff = 44508;
inline constexpr int kBeeWinSoundOn = 44509;
inline constexpr int kBeeWinSelectAudio = 44510;
inline constexpr int kBeeWinFailuresOff = 44511;
inline constexpr int kBeeWinFailuresOn = 44512;
inline constexpr int kBeeWinBlankOff = 44513;
inline constexpr int kBeeWinBlankOn = 44514;
inline constexpr int kBeeWinChangeColours = 44515;
inline constexpr int kBeeWinListSize = 44516;
inline constexpr int kBeeWinMinimum = 44517;
inline constexpr int kBeeWinMaximum = 44518;
inline constexpr int kBeeWinCategory = 44519;
inline constexpr int kBeeWinLevelSetAt = 44520;
// This text is a bare percent sign, so it must be shown as plain text and not used as a printf
// format.
inline constexpr int kBeeWinPercent = 44521;
inline constexpr int kBeeWinScore = 44522;
inline constexpr int kBeeWinOutOf = 44523;
inline constexpr int kBeeWinLearnMode = 44524;
inline constexpr int kBeeWinDummyLight = 44525;
inline constexpr int kBeeWinDefaultO = 44526;
inline constexpr int kBeeWinHelpTopic = 44527;
inline constexpr int kBeeWinDisplayFont = 44528;

}  // namespace tavimo::ids

namespace tavimo {
// The view covers all 29 ids above.
std::span<const StringEntry> BeeWindowStrings();
}  // namespace tavimo
