/*
 * Holds the wording for the ids of RecordsStrings.h in one constant table and hands it out as a
 * read-only view. Messages, captions and the pieces of the per-learner file names share the table.
 */
#include "strings/RecordsStrings.h"

namespace tavimo {
namespace {

// The file name pieces are joined around the slot digit: slot 3 gives "\progdata\histuse3.his".
// The stem starts with a backslash, so the folder put before it must not end in one.
constexpr StringEntry kEntries[] = {
    {ids::kHistoryFileStem, "\\progdata\\histuse"},
    {ids::kWordUseFileStem, "\\progdata\\worduse"},
    {ids::kTextUseFileStem, "\\progdata\\wordtxt"},
    {ids::kHistoryExtension, ".his"},
    {ids::kWordUseExtension, ".wrd"},

    {ids::kUnableToSaveHistory, "Unable to save your history file."},
    {ids::kHistoryTooManyRecords,
     "Your History file has to many records. A new History file is required."},
    {ids::kHistoryCreated, "Successful history file creation"},
    {ids::kHistorySuccessCaption, "Success!"},
    {ids::kUnableToCreateHistory, "Unable to create history file"},
    {ids::kHistoryRecordsMayBeLost,
     "Some of your history records could be lost if you continue..."},
    {ids::kHistoryCountOutOfRange, "Please enter a number of records from 3 to 100."},

    {ids::kUnableToGenerateList, "Unable to generate a list for you to use."},
    {ids::kListNotValid, "List not valid. Please make a new one."},

    {ids::kFailedToUpdateDictionary, "Failed to update your Dictionary"},
    {ids::kPromoted, "Congratulations you have been promoted a level"},
    {ids::kDemoted, "Sorry you have to go down a level"},
    {ids::kUnableToSaveConfig, "Unable to save your config file."},
    {ids::kAskLevelChange,
     "If you wish to increase the level press YES. To decrease the level press NO"},
    {ids::kNoMoreWords, "Congratulations! You have no more words to spell in this category!"},
    {ids::kLowestLevel, "Sorry you have reached the lowest level of difficulty."},
};

}  // namespace

// The table has static storage, so the view stays valid for the whole run.
std::span<const StringEntry> RecordsStrings() {
    return kEntries;
}

}  // namespace tavimo
