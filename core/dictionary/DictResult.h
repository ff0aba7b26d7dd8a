#pragma once

#include <string_view>

namespace tavimo {

// The numeric results of the dictionary operations. Callers test the numbers, so the values are
// fixed; 6 is not used.
enum class DictResult : int {
    NotFound = 0,         // not in the dictionary; Insert/Amend: the word fails validation;
                          // Remove: the word left its chain but could not be put on the free list
    Ok = 1,               // done; Find: found in the main table
    FoundInCategory = 2,  // Find: found in the category table
    InvalidWord = 3,      // Find and Remove: the word fails validation
    FileError = 4,        // a seek, read or write failed, or the file is damaged
    AlreadyPresent = 5,   // Insert: stored in either table; Amend: already in the destination
    SoundLinked = 7,      // Remove: the word still has a sound linked
};

// The result's name as written above ("NotFound", "Ok", ...); "Unknown" for other values.
std::string_view DictResultName(DictResult result);

}  // namespace tavimo
