#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the scrap pad and the text-list windows.
namespace tavimo::ids {

// Pad file names: folder text + slot digit + extension.
inline constexpr int kPadPage1Stem = 47000;
inline constexpr int kPadPage2Stem = 47001;
inline constexpr int kPadExtension = 47002;

// Scrap pad messages and title.
inline constexpr int kNoScrapPad = 47010;
inline constexpr int kUnableToOpenEditWindow = 47012;
inline constexpr int kUnableToProduceList = 47013;
inline constexpr int kNoListProducedCaption = 47014;
inline constexpr int kUnableToWriteWordFile = 47015;
inline constexpr int kPadTitleSuffix = 47016;
// The pad's two Dictionary Utilities commands (32822, 32823).
inline constexpr int kMoveNotFoundToPage2 = 47017;
inline constexpr int kMoveFoundToPage2 = 47018;

// Text lists (their document name and title are the shell's).
inline constexpr int kBeeFilesFolder = 47022;
inline constexpr int kTextListExtension = 47024;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> DocumentStrings();
}  // namespace tavimo
