/*
 * Provides the texts for naming, moving, combining, deleting and resetting dictionary categories,
 * as a constant table behind one accessor. The count messages are formats whose slots must be
 * filled in the order they stand. With the two result labels and the counts 12 and 3,
 * kMoveCountFormat gives "Successful   = 12.  Unsuccessful  =  3"; kDeleteCountFormat takes a
 * third count for words whose sound is still linked. The move format is a bare literal because it
 * holds only slots and punctuation, while the delete format contains words and is marked for
 * translation.
 */
#include "strings/CategoryStrings.h"

namespace tavimo {
namespace {

// The counts are substituted as decimal text, so "%d" stands where the program formats a long.
constexpr StringEntry kEntries[] = {
    {ids::kUseRenameForWorkingCategory,
     TAVIMO_TR_NOOP("Category", "Use rename to change a working category")},
    {ids::kCannotNameCategoryFree,
     TAVIMO_TR_NOOP("Category", "You cannot name the category free ")},
    {ids::kCategoryNeedsCharacter,
     TAVIMO_TR_NOOP("Category", "Category must have at least one character")},
    {ids::kCategoryNameLength,
     TAVIMO_TR_NOOP("Category", "Category name between 1 and 24 characters")},
    {ids::kCannotRenameFreeCategory,
     TAVIMO_TR_NOOP("Category", "You cannot rename a free category")},
    {ids::kAreYouSureContinue, TAVIMO_TR_NOOP("Category", "Are you sure? \r\n Yes to continue.")},
    {ids::kMoveCategoryCaption, TAVIMO_TR_NOOP("Category", "Move dictionary category.")},
    {ids::kCombineCategoriesCaption, TAVIMO_TR_NOOP("Category", "Combine  dictionary categories.")},
    {ids::kDeleteCategoryCaption, TAVIMO_TR_NOOP("Category", "Delete  dictionary category.")},
    {ids::kCannotMoveFreeCategory,
     TAVIMO_TR_NOOP("Category", "Cannot move or combine a free category")},
    {ids::kDestinationMustBeFree,
     TAVIMO_TR_NOOP("Category", "The destination category must be free")},
    {ids::kUnableToOpenDictionaryFiles,
     TAVIMO_TR_NOOP("Category", "Unable to open dictionary files.")},
    {ids::kDictionaryCountCaption, TAVIMO_TR_NOOP("Category", "Dictionary Count.")},
    {ids::kMoveCountFormat, "%s %d.  %s  %d"},
    {ids::kDeleteCountFormat,
     TAVIMO_TR_NOOP("Category", "%s %d.  %s  %d  Failed because sound still linked = %d")},
    {ids::kSuccessfulLabel, TAVIMO_TR_NOOP("Category", "Successful   =")},
    {ids::kUnsuccessfulLabel, TAVIMO_TR_NOOP("Category", "Unsuccessful  =")},
    {ids::kCreateFreeCategoryQuestion,
     TAVIMO_TR_NOOP("Category", "Free Catagory! Do you wish to create one?")},
    {ids::kCategorySetupTitle, TAVIMO_TR_NOOP("Category", "Dictionary Category Setup")},
    {ids::kInputCategoryTitle, TAVIMO_TR_NOOP("Category", "Input Dictionary Category")},
    {ids::kInputCategoryPrompt,
     TAVIMO_TR_NOOP("Category", "Please input your new Dictionary Category:")},

    {ids::kResetQuestion,
     TAVIMO_TR_NOOP(
         "Category",
         "Are you sure you want to Reset the users Dictionary status?  \r\n Yes to continue.")},
    {ids::kResetQuestionCaption,
     TAVIMO_TR_NOOP("Category", "WARNING!   Resetting the users Dictionary.")},
    {ids::kResetTotalsFormat,
     TAVIMO_TR_NOOP("Category", "Main Dictionary Total = %d :         Category Total = %d")},
    {ids::kResetTotalsCaption, TAVIMO_TR_NOOP("Category", "Unknown")},
    {ids::kResetError, TAVIMO_TR_NOOP("Category", "Error in Reset -   Retry with backup copy.")},
    {ids::kUnableToOpenDictionaryFilesBang,
     TAVIMO_TR_NOOP("Category", "Unable to open Dictionary files!")},
    {ids::kResetDialogTitle,
     TAVIMO_TR_NOOP("Category", "Reset your Dynamic Dictionary word status")},
};

}  // namespace

// Nothing is formatted or checked here: the texts come back with their "%s" and "%d" still in
// place. The limit of 1 to 24 characters is likewise only wording, so it has to be kept in step
// with the code that tests a name's length.
std::span<const StringEntry> CategoryStrings() {
    return kEntries;
}

}  // namespace tavimo
