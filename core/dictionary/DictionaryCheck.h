#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "dictionary/DictionaryFile.h"

namespace tavimo {

// One broken invariant, with the file offset where it shows (the record, slot or header word).
struct DictViolation {
    std::uint64_t offset = 0;
    std::string text;  // from the string table, code page 1252
};

struct DictCheckReport {
    std::vector<DictViolation> violations;  // in the order found
    std::uint64_t mainWords = 0;            // records reached in the main table (ZZ included)
    std::uint64_t categoryWords = 0;
    std::uint64_t freeRecords = 0;
    bool Sound() const { return violations.empty(); }
};

// The integrity check of a whole file image: header and table offsets inside the file, every
// chain's terminator, tails of 1 to 35 letters A to Z strictly ascending in every chain, records
// inside the file and clear of the header and tables, every record in exactly one chain or on the
// free list (none shared, none overlapping another), the free list ending with 12, each record's
// category belonging to its table. Chains are followed with a bound, so a looping chain is one
// violation, not a hang. At most `maxViolations` are listed.
DictCheckReport CheckDictionary(std::span<const std::uint8_t> bytes,
                                std::size_t maxViolations = 1000);

struct RebuildReport {
    DictResult result = DictResult::FileError;  // Ok, or FileError when `out` could not be written
    std::uint64_t words = 0;                    // words written
    std::uint64_t dropped = 0;  // records not carried over: unusable tails, duplicates
};

// The rebuild: a new dictionary holding every word that can be reached in `old` (every chain of
// both tables, ZZ included, each followed until it breaks or loops), with all its fields, in the
// table its category belongs to, each chain laid out contiguously in alphabetical order, and an
// empty free list. A word reached twice is kept once (the first reached: main table first).
RebuildReport RebuildDictionaryImage(std::span<const std::uint8_t> old,
                                     std::vector<std::uint8_t>& out);
// The same, written to a new file `out` (never replacing an existing one).
RebuildReport RebuildDictionary(DictionaryFile& old, const std::filesystem::path& out);

}  // namespace tavimo
