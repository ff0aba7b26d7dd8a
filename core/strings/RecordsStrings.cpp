/*
 * Supplies the file name parts of the learning records and the messages about history, list
 * generation and level changes, in one constant table returned by RecordsStrings(). The name parts
 * are plain literals, the messages are marked with the context "Records".
 */
#include "strings/RecordsStrings.h"

namespace tavimo {
namespace {

// A learner's file name is joined from parts: for slot 2, "\progdata\histuse", "2" and ".his" give
// "\progdata\histuse2.his". No message takes an argument, so the limits 3 and 100 in
// kHistoryCountOutOfRange are fixed wording and must be changed together with the check they
// describe. kAskLevelChange relies on a Yes/No box in which Yes raises the level and No lowers it.
constexpr StringEntry kEntries[] = {
    {ids::kHistoryFileStem, "\\progdata\\histuse"},
    {ids::kWordUseFileStem, "\\progdata\\worduse"},
    {ids::kTextUseFileStem, "\\progdata\\wordtxt"},
    {ids::kHistoryExtension, ".his"},
    {ids::kWordUseExtension, ".wrd"},

    {ids::kUnableToSaveHistory, TAVIMO_TR_NOOP("Records", "Unable to save your history file.")},
    {ids::kHistoryTooManyRecords,
     TAVIMO_TR_NOOP("Records",
                    "Your History file has to many records. A new History file is required.")},
    {ids::kHistoryCreated, TAVIMO_TR_NOOP("Records", "Successful history file creation")},
    {ids::kHistorySuccessCaption, TAVIMO_TR_NOOP("Records", "Success!")},
    {ids::kUnableToCreateHistory, TAVIMO_TR_NOOP("Records", "Unable to create history file")},
    {ids::kHistoryRecordsMayBeLost,
     TAVIMO_TR_NOOP("Records", "Some of your history records could be lost if you continue...")},
    {ids::kHistoryCountOutOfRange,
     TAVIMO_TR_NOOP("Records", "Please enter a number of records from 3 to 100.")},

    {ids::kUnableToGenerateList,
     TAVIMO_TR_NOOP("Records", "Unable to generate a list for you to use.")},
    {ids::kListNotValid, TAVIMO_TR_NOOP("Records", "List not valid. Please make a new one.")},

    {ids::kFailedToUpdateDictionary, TAVIMO_TR_NOOP("Records", "Failed to update your Dictionary")},
    {ids::kPromoted, TAVIMO_TR_NOOP("Records", "Congratulations you have been promoted a level")},
    {ids::kDemoted, TAVIMO_TR_NOOP("Records", "Sorry you have to go down a level")},
    {ids::kUnableToSaveConfig, TAVIMO_TR_NOOP("Records", "Unable to save your config file.")},
    {ids::kAskLevelChange,
     TAVIMO_TR_NOOP("Records",
                    "If you wish to increase the level press YES. To decrease the level press NO")},
    {ids::kNoMoreWords,
     TAVIMO_TR_NOOP("Records",
                    "Congratulations! You have no more words to spell in this category!")},
    {ids::kLowestLevel,
     TAVIMO_TR_NOOP("Records", "Sorry you have reached the lowest level of difficulty.")},
};

}  // namespace

std::span<const StringEntry> RecordsStrings() {
    // The array has static storage, so the span stays valid after the call.
    return kEntries;
}

}  // namespace tavimo
