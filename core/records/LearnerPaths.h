#pragma once

#include <filesystem>
#include <string_view>

#include "app/AppState.h"

namespace tavimo {

// Slot number of the history file's temporary copy ("histuseX.his").
inline constexpr int kTemporaryHistorySlot = 10;

// installFolder/progdata/histuse<D>.his for slots 0..9 and the temporary slot 10 ('X'); an
// empty path when the record's installFolder is empty or the slot is out of range.
std::filesystem::path HistoryPath(AppState& state, int slot);

// installFolder/progdata/worduse<D>.wrd, or wordtxt<D>.wrd for the text list; an empty path
// when installFolder is empty or the slot is not 0..9.
std::filesystem::path WordUsePath(AppState& state, int slot, bool text);

// installFolder + `stem` + `digit` + `extension` (a stem such as "\progdata\spaduse"): the name
// of every per-learner file. Empty when there is no record or its installFolder is empty.
std::filesystem::path LearnerFilePath(AppState& state, std::string_view stem, char digit,
                                      std::string_view extension);

}  // namespace tavimo
