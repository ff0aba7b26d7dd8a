#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavimo {

// A text that people read, marked for translation: lupdate extracts it from the tables
// (`-tr-function-alias QT_TRANSLATE_NOOP+=TAVIMO_TR_NOOP`) under its context. The text is
// written as lupdate reads it, in UTF-8; the table holds it in code page 1252.
struct TranslatableText {
    std::string_view context;
    std::string_view text;
};
#define TAVIMO_TR_NOOP(context, text) \
    ::tavimo::TranslatableText {      \
        context, text                 \
    }

// An entry of the string table. Entries given as a plain text are formats (file, folder,
// section, key and value names, words stored in files or compared with stored text) and are
// never translated; entries given through TAVIMO_TR_NOOP are shown to people and are.
struct StringEntry {
    int id;
    std::string_view text;     // code page 1252 bytes (UTF-8 for a marked text, in a table)
    std::string_view context;  // empty for a format

    constexpr StringEntry(int entryId, std::string_view plain) : id(entryId), text(plain) {}
    constexpr StringEntry(int entryId, TranslatableText marked)
        : id(entryId), text(marked.text), context(marked.context) {}

    bool Translatable() const { return !context.empty(); }
};

// Translates a marked text: context and source text as the table holds them (code page 1252),
// the translation in code page 1252. The program's windows set one at start-up; without one
// (the tools, the tests) every text is the table's.
using TextTranslator = std::string (*)(std::string_view context, std::string_view source);
void SetTextTranslator(TextTranslator translator);

// The program's string table: every text it shows or uses as a file, folder, section or key
// name, under the program's fixed ids where it has them, and under ids of our own (40000 and up,
// a block per subsystem) otherwise. Each subsystem keeps its entries in strings/<Topic>Strings.*.
// FindString gives the table's own text (a format or the untranslated source); the Load
// functions give a marked text translated.
std::optional<std::string_view> FindString(int id);
const StringEntry* FindEntry(int id);
// The text of an entry as it is shown: translated when it is marked and a translator is set.
std::string ShownText(const StringEntry& entry);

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
