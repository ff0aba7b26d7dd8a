#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavimo::bench {

// One word of a benchmark data set, with the fields a dictionary record carries.
struct BenchWord {
    std::string text;  // upper case A..Z, 3 to 37 letters
    std::uint16_t language = 3;
    std::uint16_t category = 0;
};

// A data set: `words` sorted and unique, plus words of valid form that are not in it.
struct WordSet {
    std::string name;
    std::vector<BenchWord> words;
    std::vector<std::string> absent;
};

// The valid words (3..37 letters A..Z after upper-casing) of a word list file, sorted, unique.
std::vector<std::string> LoadValidWords(const std::filesystem::path& file);

// The data sets of the benchmarks, built from the system's word lists:
//   "10k":  10,000 words spread evenly over the huge American list;
//   "std":  every valid word of the American and British lists;
//   "huge": every valid word of the huge American list and of the two standard lists.
// Language: 2 for words only in the American standard list, 1 for words only in the British one,
// 3 otherwise. About one word in ten is given a category 1..63, the rest are Main Dictionary.
// Empty `words` when the lists are missing.
WordSet MakeWordSet(const std::string& name, std::size_t absentCount);

}  // namespace tavimo::bench
