#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts that guide a new family through the first start and point out what went wrong around
// a bee: the questions and notes that help a user who has not read the manual.
namespace tavimo::ids {

inline constexpr int kCreateLearnerQuestion = 51000;
inline constexpr int kCreateLearnerCaption = 51001;
inline constexpr int kPaneSoundOnNoDevice = 51002;
inline constexpr int kRenameSlotNote = 51003;

// The summary the bee window shows at the end of a pass.
inline constexpr int kSummaryScore = 51010;        // "%s out of %s"
inline constexpr int kSummaryRepeatScore = 51011;  // "Repeat: %s out of %s"
inline constexpr int kSummaryMissedHeading = 51012;
inline constexpr int kSummaryMissed = 51013;          // "%s: you wrote %s"
inline constexpr int kSummaryMissedNoAnswer = 51014;  // "%s: no answer"
inline constexpr int kSummaryLevelSame = 51015;       // "Level: %s"
inline constexpr int kSummaryLevelUp = 51016;
inline constexpr int kSummaryLevelDown = 51017;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> GuidanceStrings();
}
