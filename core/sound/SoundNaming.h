#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The naming rule of word recordings: a word's wave file lies in the installation's waveform
// folder, in a sub-folder for the word's first letter, named from the word's first four letters
// and its four-digit sound number (CAT with number 7: waveform/Cwavefrm/CATX0007.wav).
namespace tavimo {

// The word's first four letters in upper case, or its three letters followed by "X" for a word
// of three letters. None when the word is shorter than three characters or those characters are
// not letters A to Z in either case.
std::optional<std::string> SoundPrefix(std::string_view word);

// The prefix, the number in exactly four decimal digits and ".wav". None when the prefix is not
// exactly four characters or the number needs more than four digits.
std::optional<std::string> BuildSoundFileName(std::string_view prefix, unsigned number);

// The word's first letter in upper case followed by "wavefrm". None when the word does not start
// with a letter A to Z.
std::optional<std::string> BuildSoundFolderName(std::string_view word);

// dataFolder/waveform/<folder>/<file> for the word and number, with the folder names matched
// without regard to case on disk. Empty when the number is 0 or the names cannot be built.
std::filesystem::path LinkedSoundPath(const std::filesystem::path& dataFolder,
                                      std::string_view word, unsigned number);

// True when the path has at least five characters and ends in ".wav" in any case.
bool IsWaveFile(std::string_view path);

}  // namespace tavimo
