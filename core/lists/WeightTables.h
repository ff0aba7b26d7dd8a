#pragma once

#include <array>
#include <cstddef>

namespace tavimo {

// The letter weights that choose a random list's start bucket: each letter appears in its table
// as often as its weight, in alphabetical order, so common word beginnings are drawn more often.
inline constexpr std::array<int, 26> kFirstLetterWeight = {
    18, 11, 26, 15, 12, 8, 6, 7, 7, 2, 1, 8, 12, 5, 6, 19, 1, 10, 31, 17, 5, 5, 5, 1, 1, 1};
inline constexpr std::array<int, 26> kSecondLetterWeight = {
    10, 5, 5, 5, 10, 3, 5, 5, 10, 2, 2, 5, 5, 5, 10, 4, 2, 5, 5, 5, 7, 3, 2, 2, 1, 1};

template <std::size_t N>
constexpr std::array<char, N> ExpandWeights(const std::array<int, 26>& weights) {
    std::array<char, N> table{};
    std::size_t at = 0;
    for (int letter = 0; letter < 26; ++letter) {
        for (int k = 0; k < weights[static_cast<std::size_t>(letter)]; ++k) {
            table[at++] = static_cast<char>('A' + letter);
        }
    }
    return table;
}

inline constexpr std::array<char, 240> FirstLetterWeights = ExpandWeights<240>(kFirstLetterWeight);
inline constexpr std::array<char, 124> SecondLetterWeights =
    ExpandWeights<124>(kSecondLetterWeight);

static_assert(FirstLetterWeights.back() == 'Z' && SecondLetterWeights.back() == 'Z');

}  // namespace tavimo
