/*
 * Supplies the first-start hints and the lines of the end-of-bee summary as a constant table,
 * returned as a view.
 */
#include "strings/GuidanceStrings.h"

namespace tavimo {
namespace {

using namespace ids;

// Markers are filled from the left: 8 and 10 give "8 out of 10". In kSummaryMissed the word comes
// first and the learner's answer second.
constexpr StringEntry kEntries[] = {
    {kCreateLearnerQuestion,
     "No learner has been set up in this slot yet, so the bee's results would be kept for "
     "\"Free  slot\".\r\n\r\nWould you like to create a learner first?"},
    {kCreateLearnerCaption, "New learner"},
    {kPaneSoundOnNoDevice, "Sound ON (no device)"},
    {kRenameSlotNote,
     "This page renames the learner of the current slot. To add another learner, use "
     "File, New User wizard."},
    {kSummaryScore, "%s out of %s"},
    {kSummaryRepeatScore, "Repeat: %s out of %s"},
    {kSummaryMissedHeading, "Words missed:"},
    {kSummaryMissed, "%s: you wrote %s"},
    {kSummaryMissedNoAnswer, "%s: no answer"},
    {kSummaryLevelSame, "Level: %s"},
    {kSummaryLevelUp, "Level: %s (moved up)"},
    {kSummaryLevelDown, "Level: %s (moved down)"},
};

}  // namespace

std::span<const StringEntry> GuidanceStrings() {
    return kEntries;
}

}  // namespace tavimo
