/*
 * Stores the texts for setting up dictionary categories and for resetting word statuses, and
 * returns them as one read-only view. Some rows are patterns whose markers are filled in from left
 * to right, so their order is as binding as their wording. With the two result labels and the
 * counts 12 and 3, kMoveCountFormat gives "Successful   = 12.  Unsuccessful  =  3". The delete
 * pattern starts with the same four values and takes a fifth, the number that failed because a
 * sound was still linked.
 */
#include "strings/CategoryStrings.h"

namespace tavimo {
namespace {

// The counts are substituted as decimal text, so "%d" stands where the program formats a long.
constexpr StringEntry kEntries[] = {
    {ids::kUseRenameForWorkingCategory, "Use rename to change a working category"},
    {ids::kCannotNameCategoryFree, "You cannot name the category free "},
    {ids::kCategoryNeedsCharacter, "Category must have at least one character"},
    {ids::kCategoryNameLength, "Category name between 1 and 24 characters"},
    {ids::kCannotRenameFreeCategory, "You cannot rename a free category"},
    {ids::kAreYouSureContinue, "Are you sure? \r\n Yes to continue."},
    {ids::kMoveCategoryCaption, "Move dictionary category."},
    {ids::kCombineCategoriesCaption, "Combine  dictionary categories."},
    {ids::kDeleteCategoryCaption, "Delete  dictionary category."},
    {ids::kCannotMoveFreeCategory, "Cannot move or combine a free category"},
    {ids::kDestinationMustBeFree, "The destination category must be free"},
    {ids::kUnableToOpenDictionaryFiles, "Unable to open dictionary files."},
    {ids::kDictionaryCountCaption, "Dictionary Count."},
    {ids::kMoveCountFormat, "%s %d.  %s  %d"},
    {ids::kDeleteCountFormat, "%s %d.  %s  %d  Failed because sound still linked = %d"},
    {ids::kSuccessfulLabel, "Successful   ="},
    {ids::kUnsuccessfulLabel, "Unsuccessful  ="},
    {ids::kCreateFreeCategoryQuestion, "Free Catagory! Do you wish to create one?"},
    {ids::kCategorySetupTitle, "Dictionary Category Setup"},
    {ids::kInputCategoryTitle, "Input Dictionary Category"},
    {ids::kInputCategoryPrompt, "Please input your new Dictionary Category:"},

    {ids::kResetQuestion,
     "Are you sure you want to Reset the users Dictionary status?  \r\n Yes to continue."},
    {ids::kResetQuestionCaption, "WARNING!   Resetting the users Dictionary."},
    {ids::kResetTotalsFormat, "Main Dictionary Total = %d :         Category Total = %d"},
    {ids::kResetTotalsCaption, "Unknown"},
    {ids::kResetError, "Error in Reset -   Retry with backup copy."},
    {ids::kUnableToOpenDictionaryFilesBang, "Unable to open Dictionary files!"},
    {ids::kResetDialogTitle, "Reset your Dynamic Dictionary word status"},
};

}  // namespace

// The rows are constant and live as long as the program, so callers may keep the view but cannot
// change a text through it.
std::span<const StringEntry> CategoryStrings() {
    return kEntries;
}

}  // namespace tavimo
