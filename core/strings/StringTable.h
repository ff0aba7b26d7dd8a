#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavimo {

struct StringEntry {
    int id;
    std::string_view text;  // code page 1252 bytes
};

// The program's string table: every text it shows or uses as a file, folder, section or key
// name, under the program's fixed ids where it has them, and under ids of our own (40000 and up,
// a block per subsystem) otherwise. Each subsystem keeps its entries in strings/<Topic>Strings.*.
std::optional<std::string_view> FindString(int id);

// A string loaded for other uses: "Unknown" when the id has no text.
std::string LoadString(int id);
// A message text: "Unknown error display <id>" when the id has no text.
std::string LoadMessageText(int id);
// A message caption: "Warning  <id>" (two blanks) when the id has no text.
std::string LoadCaption(int id);

// printf-style %s and %d substitution over a loaded text, the way the program formats its
// messages; missing arguments leave the marker as it is.
std::string FormatText(std::string_view format, std::span<const std::string> args);

// All entries of every subsystem (for checks that ids are unique).
std::span<const StringEntry> AllStringEntries();

}  // namespace tavimo
