#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the browse dialog: its messages, display lines, button captions and help topic.
namespace tavimo::ids {

inline constexpr int kBrowseTitle = 46700;  // "Browse the dictionary"
inline constexpr int kBrowseUnableToOpenDictionary = 46701;
inline constexpr int kBrowseNoCriteria = 46702;
inline constexpr int kBrowseDefaultWord = 46703;  // "AARDVARK"
inline constexpr int kBrowseToBrowse = 46704;
inline constexpr int kBrowsePressPOrFF = 46705;
inline constexpr int kBrowsePressSingle = 46706;
inline constexpr int kBrowsePressPlayOrSingle = 46707;
inline constexpr int kBrowsePleaseSpell = 46708;  // "Please spell    " (four blanks)
inline constexpr int kBrowseNowSpell = 46709;
inline constexpr int kBrowseCorrect = 46710;
inline constexpr int kBrowseIncorrect = 46711;
inline constexpr int kBrowseCorrectSpelling = 46712;  // six blanks at the end
inline constexpr int kBrowseOutOfTime = 46713;
inline constexpr int kBrowseNoRandomWords = 46714;
inline constexpr int kBrowseWordAdded = 46715;
inline constexpr int kBrowseUnableToAdd = 46716;  // two blanks at the end
inline constexpr int kBrowseNoStepTimer = 46717;
inline constexpr int kBrowseNoPhaseTimer = 46718;

// Button captions (the letters after "&" are the mnemonics), the speed group and help topic.
inline constexpr int kBrowsePlay = 46730;
inline constexpr int kBrowseFast = 46731;
inline constexpr int kBrowseBee = 46732;
inline constexpr int kBrowseStop = 46733;
inline constexpr int kBrowseSingle = 46734;
inline constexpr int kBrowseSaveToPad = 46735;
inline constexpr int kBrowseIncrease = 46736;
inline constexpr int kBrowseDecrease = 46737;
inline constexpr int kBrowseHelp = 46738;
inline constexpr int kBrowseOff = 46739;
inline constexpr int kBrowseRev = 46740;
inline constexpr int kBrowseSound = 46741;
inline constexpr int kBrowseToggle = 46742;
inline constexpr int kBrowseSelectAudio = 46743;
inline constexpr int kBrowseSpeedGroup = 46744;
inline constexpr int kBrowseHelpTopic = 46745;
inline constexpr int kBrowseCategory = 46746;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> BrowseStrings();
}
