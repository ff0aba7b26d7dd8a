/*
 * Supplies the texts shown around a learner's first set-up and at the end of a bee, as a constant
 * table of ids and texts that GuidanceStrings() hands out whole.
 */
#include "strings/GuidanceStrings.h"

namespace tavimo {
namespace {

using namespace ids;

// Scores and levels are filled in through %s, not %d, so a number has to be turned into text
// first. kSummaryMissed takes two texts, kSummaryMissedNoAnswer only one.
constexpr StringEntry kEntries[] = {
    {kCreateLearnerQuestion,
     TAVIMO_TR_NOOP(
         "Guidance",
         "No learner has been set up in this slot yet, so the bee's results would be kept for "
         "\"Free  slot\".\r\n\r\nWould you like to create a learner first?")},
    {kCreateLearnerCaption, TAVIMO_TR_NOOP("Guidance", "New learner")},
    {kPaneSoundOnNoDevice, TAVIMO_TR_NOOP("Guidance", "Sound ON (no device)")},
    {kRenameSlotNote,
     TAVIMO_TR_NOOP(
         "Guidance",
         "This page renames the learner of the current slot. To add another learner, use "
         "File, New User wizard.")},
    {kSummaryScore, TAVIMO_TR_NOOP("Guidance", "%s out of %s")},
    {kSummaryRepeatScore, TAVIMO_TR_NOOP("Guidance", "Repeat: %s out of %s")},
    {kSummaryMissedHeading, TAVIMO_TR_NOOP("Guidance", "Words missed:")},
    {kSummaryMissed, TAVIMO_TR_NOOP("Guidance", "%s: you wrote %s")},
    {kSummaryMissedNoAnswer, TAVIMO_TR_NOOP("Guidance", "%s: no answer")},
    {kSummaryLevelSame, TAVIMO_TR_NOOP("Guidance", "Level: %s")},
    {kSummaryLevelUp, TAVIMO_TR_NOOP("Guidance", "Level: %s (moved up)")},
    {kSummaryLevelDown, TAVIMO_TR_NOOP("Guidance", "Level: %s (moved down)")},
};

}  // namespace

std::span<const StringEntry> GuidanceStrings() {
    // The span takes its length from the array, so a new row needs no count changed elsewhere.
    return kEntries;
}

}  // namespace tavimo
