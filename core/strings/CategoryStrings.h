/*
 * Numbers the category setup texts from 41800 and the reset texts from 41850, and declares the
 * function that returns their wording. Both groups stay inside 41500-41999, the range the
 * dictionary store's header leaves for them.
 */
#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the dictionary categories and the word status reset.
namespace tavimo::ids {

// Category setup.
inline constexpr int kUseRenameForWorkingCategory = 41800;
inline constexpr int kCannotNameCategoryFree = 41801;
inline constexpr int kCategoryNeedsCharacter = 41802;
// The limits 1 and 24 are written out in the text, so it must be edited if the permitted length
// changes.
inline constexpr int kCategoryNameLength = 41803;
inline constexpr int kCannotRenameFreeCategory = 41804;
inline constexpr int kAreYouSureContinue = 41805;
inline constexpr int kMoveCategoryCaption = 41806;
inline constexpr int kCombineCategoriesCaption = 41807;
inline constexpr int kDeleteCategoryCaption = 41808;
inline constexpr int kCannotMoveFreeCategory = 41809;
inline constexpr int kDestinationMustBeFree = 41810;
inline constexpr int kUnableToOpenDictionaryFiles = 41811;  // "... files."
inline constexpr int kDictionaryCountCaption = 41812;
inline constexpr int kMoveCountFormat = 41813;
// Takes five values in order: text, number, text, number, number.
inline constexpr int kDeleteCountFormat = 41814;
inline constexpr int kSuccessfulLabel = 41815;
inline constexpr int kUnsuccessfulLabel = 41816;
inline constexpr int kCreateFreeCategoryQuestion = 41817;
inline constexpr int kCategorySetupTitle = 41818;
inline constexpr int kInputCategoryTitle = 41819;
inline constexpr int kInputCategoryPrompt = 41820;

// Word status reset.
inline constexpr int kResetQuestion = 41850;
inline constexpr int kResetQuestionCaption = 41851;
// Takes two numbers, the main dictionary's total first and the category's second.
inline constexpr int kResetTotalsFormat = 41852;
inline constexpr int kResetTotalsCaption = 41853;
inline constexpr int kResetError = 41854;
inline constexpr int kUnableToOpenDictionaryFilesBang = 41855;  // "... files!"
inline constexpr int kResetDialogTitle = 41856;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> CategoryStrings();
}
