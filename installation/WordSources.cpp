#include "WordSources.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>
#include <unordered_set>

namespace tavimo::installation {
namespace {

constexpr int kLevels[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};

bool IsLowerWord(const std::string& s) {
    return s.size() >= 3 && s.size() <= 37 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string Upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::unordered_set<std::string> ReadLowerWordSet(const std::filesystem::path& path) {
    std::unordered_set<std::string> set;
    for (std::string& line : ReadLines(path)) {
        if (IsLowerWord(line)) {
            set.insert(std::move(line));
        }
    }
    return set;
}

}  // namespace

bool IsPlainWord(const std::string& text) {
    return text.size() >= 3 && text.size() <= 37 &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

std::vector<SourceWord> ReadGradedWords(const WordListPaths& paths, int maxLevel) {
    const auto american = ReadLowerWordSet(paths.americanList);
    const auto british = ReadLowerWordSet(paths.britishList);
    struct Kind {
        const char* prefix;
        unsigned language;
    };
    const Kind kinds[] = {{"english-words", 3}, {"british-words", 1}, {"american-words", 2}};

    std::unordered_map<std::string, SourceWord> words;
    for (int level : kLevels) {
        if (level > maxLevel) {
            break;
        }
        for (const Kind& kind : kinds) {
            const auto file =
                paths.scowlFolder / (std::string(kind.prefix) + "." + std::to_string(level));
            for (const std::string& line : ReadLines(file)) {
                if (!IsLowerWord(line) || words.count(line) != 0) {
                    continue;
                }
                const bool inAmerican = american.count(line) != 0;
                const bool inBritish = british.count(line) != 0;
                unsigned language = kind.language;
                if (inAmerican && inBritish) {
                    language = 3;
                } else if (inBritish) {
                    language = 1;
                } else if (inAmerican) {
                    language = 2;
                }
                words.emplace(line, SourceWord{Upper(line), level, language});
            }
        }
    }
    std::vector<SourceWord> out;
    out.reserve(words.size());
    for (auto& [key, word] : words) {
        out.push_back(std::move(word));
    }
    std::sort(out.begin(), out.end(),
              [](const SourceWord& a, const SourceWord& b) { return a.word < b.word; });
    return out;
}

std::vector<std::string> ReadCountryNames(const WordListPaths& paths) {
    std::set<std::string> names;
    for (const std::string& line : ReadLines(paths.countryCodes)) {
        // Lines of the form:      "name": "France",
        const auto key = line.find("\"name\"");
        if (key == std::string::npos) {
            continue;
        }
        const auto open = line.find('"', line.find(':', key) + 1);
        const auto close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos) {
            continue;
        }
        const std::string name = line.substr(open + 1, close - open - 1);
        if (IsPlainWord(name)) {
            names.insert(Upper(name));
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace tavimo::installation
