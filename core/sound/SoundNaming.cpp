/*
 * Derives file and folder names for word recordings from the word's letters and its sound number.
 * LinkedSoundPath combines the other builders and gives an empty path as soon as one of them
 * fails. Letters are tested by ASCII range, so the result does not depend on the locale.
 */
#include "sound/SoundNaming.h"

#include "app/Paths.h"
#include "strings/AppStrings.h"
#include "strings/SoundStrings.h"

namespace tavimo {
namespace {

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsAsciiLetter(char c) {
    const char u = UpperAscii(c);
    return u >= 'A' && u <= 'Z';
}

}  // namespace

std::optional<std::string> SoundPrefix(std::string_view word) {
    if (word.size() < 3) {
        return std::nullopt;
    }
    std::string prefix;
    // substr stops at the word's end, so three-letter words pass too: "house" gives "HOUS", "cat"
    // gives "CAT", and "don't" fails at its apostrophe.
    for (char c : word.substr(0, 4)) {
        if (!IsAsciiLetter(c)) {
            return std::nullopt;
        }
        prefix.push_back(UpperAscii(c));
    }
    // The filler brings the prefix to the four characters that BuildSoundFileName demands.
    if (prefix.size() == 3) {
        prefix += LoadString(ids::kSoundPrefixFiller);
    }
    return prefix;
}

std::optional<std::string> BuildSoundFileName(std::string_view prefix, unsigned number) {
    if (prefix.size() != 4 || number > 9999) {
        return std::nullopt;
    }
    std::string digits = std::to_string(number);
    // The limit of 9999 keeps this subtraction from going below zero: 42 has two digits and gets
    // two zeros, "0042".
    digits.insert(0, 4 - digits.size(), '0');
    return std::string(prefix) + digits + LoadString(ids::kSoundFileExtension);
}

std::optional<std::string> BuildSoundFolderName(std::string_view word) {
    if (word.empty() || !IsAsciiLetter(word[0])) {
        return std::nullopt;
    }
    std::string name(1, UpperAscii(word[0]));
    name += LoadString(ids::kSoundFolderSuffix);
    return name;
}

std::filesystem::path LinkedSoundPath(const std::filesystem::path& dataFolder,
                                      std::string_view word, unsigned number) {
    if (number == 0) {
        return {};
    }
    const auto prefix = SoundPrefix(word);
    const auto file = prefix ? BuildSoundFileName(*prefix, number) : std::nullopt;
    const auto folder = BuildSoundFolderName(word);
    if (!file || !folder) {
        return {};
    }
    return ResolveCaseInsensitive(dataFolder,
                                  LoadString(ids::kWaveformFolder) + *folder + "\\" + *file);
}

bool IsWaveFile(std::string_view path) {
    // Five characters mean at least one before the extension: "a.wav" passes and ".wav" does not.
    // The check also keeps the start of `tail` inside the path.
    if (path.size() < 5) {
        return false;
    }
    const std::string extension = LoadString(ids::kSoundFileExtension);
    const std::string_view tail = path.substr(path.size() - extension.size());
    for (std::size_t i = 0; i < extension.size(); ++i) {
        if (UpperAscii(tail[i]) != UpperAscii(extension[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace tavimo
