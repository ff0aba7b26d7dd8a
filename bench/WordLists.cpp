/*
 * Builds repeatable word sets from the system's word lists. Each list is reduced to sorted, unique
 * upper-case words, an order the unions and binary searches depend on. Language comes from list
 * membership and category from a hash of the text, so the same lists give the same set on every
 * run. Absent words are made last, by altering chosen words and rejecting results already in the
 * set.
 */
#include "WordLists.h"

#include <algorithm>
#include <fstream>
#include <unordered_set>

namespace tavimo::bench {
namespace {

const std::filesystem::path kDictFolder = "/usr/share/dict";

// Upper-cases in place, so a rejected line may be left half converted. A word with an apostrophe
// or accent is dropped whole.
bool MakeValid(std::string& line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    if (line.size() < 3 || line.size() > 37) {
        return false;
    }
    for (char& c : line) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        // FNV-1a; the cast keeps a negative char from sign-extending into the upper bits.
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return h;
}

bool Contains(const std::vector<std::string>& sorted, const std::string& word) {
    return std::binary_search(sorted.begin(), sorted.end(), word);
}

}  // namespace

std::vector<std::string> LoadValidWords(const std::filesystem::path& file) {
    std::vector<std::string> words;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (MakeValid(line)) {
            words.push_back(line);
        }
    }
    // unique drops only neighbours, so the sort must come first; Cat and cat are both CAT by now.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

WordSet MakeWordSet(const std::string& name, std::size_t absentCount) {
    WordSet set;
    set.name = name;
    const auto american = LoadValidWords(kDictFolder / "american-english");
    const auto british = LoadValidWords(kDictFolder / "british-english");
    std::vector<std::string> chosen;
    if (name == "std") {
        std::set_union(american.begin(), american.end(), british.begin(), british.end(),
                       std::back_inserter(chosen));
    } else {
        const auto huge = LoadValidWords(kDictFolder / "american-english-huge");
        if (name == "10k") {
            const std::size_t want = std::min<std::size_t>(10000, huge.size());
            for (std::size_t i = 0; i < want; ++i) {
                // With 25,000 words, i = 3 takes index 7. As want never exceeds the size, the
                // indexes strictly rise and chosen stays sorted and unique.
                chosen.push_back(huge[i * huge.size() / want]);
            }
        } else {
            std::vector<std::string> standard;
            std::set_union(american.begin(), american.end(), british.begin(), british.end(),
                           std::back_inserter(standard));
            std::set_union(huge.begin(), huge.end(), standard.begin(), standard.end(),
                           std::back_inserter(chosen));
        }
    }

    for (const std::string& text : chosen) {
        BenchWord w;
        w.text = text;
        const bool inAmerican = Contains(american, text);
        const bool inBritish = Contains(british, text);
        w.language = (inAmerican && !inBritish) ? 2 : (inBritish && !inAmerican) ? 1 : 3;
        const std::uint32_t h = Hash(text);
        // The last digit is already known to be 0, so h / 10 supplies the category: h = 1230 gives
        // 1 + 123 % 63 = 61.
        w.category = (h % 10 == 0) ? static_cast<std::uint16_t>(1 + (h / 10) % 63) : 0;
        set.words.push_back(std::move(w));
    }

    // Absent words: real words with a letter changed or added, spread over the whole set.
    std::unordered_set<std::string> seen;
    // The cap on tries ends the loop when candidates keep colliding, so fewer than absentCount
    // words may come back.
    for (std::size_t i = 0; set.absent.size() < absentCount && !chosen.empty() &&
                            i < std::max(chosen.size() * 4, absentCount * 8);
         ++i) {
        std::string candidate = chosen[(i * 7919) % chosen.size()];
        const std::uint32_t h = Hash(candidate + std::to_string(i));
        if (candidate.size() < 37 && h % 2 == 0) {
            candidate.push_back(static_cast<char>('A' + h % 26));
        } else {
            // The first two letters are kept; the minimum of three letters keeps the divisor above
            // zero.
            candidate[2 + h % (candidate.size() - 2)] = static_cast<char>('A' + (h / 26) % 26);
        }
        if (!Contains(chosen, candidate) && seen.insert(candidate).second) {
            set.absent.push_back(candidate);
        }
    }
    return set;
}

}  // namespace tavimo::bench
