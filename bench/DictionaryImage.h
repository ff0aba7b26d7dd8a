#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "WordLists.h"

namespace tavimo::bench {

// Writes a dictionary file holding `words` (sorted, unique), laid out as an installed dictionary
// is: the header, the main and the category bucket tables, then every chain's records one after
// the other in walk order. Every word has status Neutral for all users, kind code 1, user mark 1
// and no sound. Written independently of the program's own writer, from the file layout alone.
bool WriteDictionaryImage(const std::filesystem::path& file, const std::vector<BenchWord>& words);

}  // namespace tavimo::bench
