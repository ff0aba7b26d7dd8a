#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the text-list windows: the save question, file errors and progress.
namespace tavimo::ids {

inline constexpr int kAskSaveChanges = 47100;  // %s: the window's title
inline constexpr int kCannotReadFile = 47101;  // %s: the file
inline constexpr int kCannotWriteFile = 47102;
inline constexpr int kTextListTooLarge = 47103;
inline constexpr int kSaveAsTitle = 47104;
inline constexpr int kOpeningFile = 47105;
inline constexpr int kMakingList = 47106;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> TextListStrings();
}  // namespace tavimo
