#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the spelling bee window: its display lines, messages, labels and titles.
namespace tavimo::ids {

// Display lines.
inline constexpr int kBeePressStart = 44000;
inline constexpr int kBeeGetReady = 44001;
inline constexpr int kBeePutAnswer = 44002;
inline constexpr int kBeeMemoriseUK = 44003;
inline constexpr int kBeeMemorizeUS = 44004;
inline constexpr int kBeeSpeltPrefix = 44005;
inline constexpr int kBeeCorrectly = 44006;
inline constexpr int kBeeIncorrectly = 44007;
inline constexpr int kBeeFinished = 44008;
inline constexpr int kBeeNoFailedWords = 44009;
inline constexpr int kBeeUserStopped = 44010;

// Messages.
inline constexpr int kBeeNoInitialValues = 44020;
inline constexpr int kBeeUnableToOpenFile = 44021;
inline constexpr int kBeeNoFileToRepeat = 44022;
inline constexpr int kBeeProblemClosing = 44023;
inline constexpr int kBeeNoTimer = 44024;
inline constexpr int kBeeWordsGenerated = 44025;
inline constexpr int kBeeCannotBlankInLearn = 44026;
inline constexpr int kBeeInformationNoStop = 44027;  // "Information" without a full stop

// Labels, titles and captions of the window.
inline constexpr int kBeeContinuous = 44040;
inline constexpr int kBeeFlash = 44041;
inline constexpr int kBeeRipple = 44042;
inline constexpr int kBeeElementary = 44043;
inline constexpr int kBeeIntermediate = 44044;
inline constexpr int kBeeAdvanced = 44045;
inline constexpr int kBeeDictionaryTitle = 44046;
inline constexpr int kBeeTextTitle = 44047;
inline constexpr int kBeeCaptionEnter = 44048;
inline constexpr int kBeeCaptionQuit = 44049;
inline constexpr int kBeeSoundOffCaption = 44050;
inline constexpr int kBeeFreeCategory = 44051;

// The learner's scrap pad file: folder text + slot digit + extension.

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> BeeStrings();
}  // namespace tavimo
