#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the learning records, list generation and scoring.
namespace tavimo::ids {

// Per-learner file names: folder text + slot digit + extension.
inline constexpr int kHistoryFileStem = 45000;
inline constexpr int kWordUseFileStem = 45001;
inline constexpr int kTextUseFileStem = 45002;
inline constexpr int kHistoryExtension = 45003;
inline constexpr int kWordUseExtension = 45004;

// History file.
inline constexpr int kUnableToSaveHistory = 45010;
inline constexpr int kHistoryTooManyRecords = 45011;
inline constexpr int kHistoryCreated = 45012;
inline constexpr int kHistorySuccessCaption = 45013;
inline constexpr int kUnableToCreateHistory = 45014;
inline constexpr int kHistoryRecordsMayBeLost = 45015;
inline constexpr int kHistoryCountOutOfRange = 45016;

// List generation.
inline constexpr int kUnableToGenerateList = 45020;
inline constexpr int kListNotValid = 45021;

// Scoring and levels.
inline constexpr int kFailedToUpdateDictionary = 45030;
inline constexpr int kPromoted = 45031;
inline constexpr int kDemoted = 45032;
inline constexpr int kUnableToSaveConfig = 45033;
inline constexpr int kAskLevelChange = 45034;
inline constexpr int kNoMoreWords = 45035;
inline constexpr int kLowestLevel = 45036;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> RecordsStrings();
}  // namespace tavimo
