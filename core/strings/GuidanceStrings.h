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

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> GuidanceStrings();
}
