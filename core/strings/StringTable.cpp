/*
 * Merges the subsystem tables into one vector sorted by id, built on first use, and answers
 * lookups by binary search. FindEntry does the search for FindString and the Load functions; the
 * Load functions then pass the entry through ShownText, which asks the translator if there is one.
 * The vector does not change once built, so pointers and views into it stay good for the run. The
 * translator pointer is the one piece of state that can change, and it affects only texts loaded
 * after it is set.
 */
#include "strings/StringTable.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <vector>

#include "strings/AccessibilityStrings.h"
#include "strings/AppStrings.h"
#include "strings/BeeStrings.h"
#include "strings/BeeWindowStrings.h"
#include "strings/BrowseStrings.h"
#include "strings/CategoryStrings.h"
#include "strings/DictionaryStrings.h"
#include "strings/DocumentStrings.h"
#include "strings/FileSafetyStrings.h"
#include "strings/GuidanceStrings.h"
#include "strings/InsightStrings.h"
#include "strings/MaintenanceStrings.h"
#include "strings/ModuleStrings.h"
#include "strings/RecordsStrings.h"
#include "strings/RecoveryStrings.h"
#include "strings/ReportStrings.h"
#include "strings/ShellStrings.h"
#include "strings/SoundDeviceStrings.h"
#include "strings/SoundStrings.h"
#include "strings/SpeechStrings.h"
#include "strings/TextListStrings.h"
#include "strings/TransferStrings.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

// Each subsystem's entries; a subsystem adds its table here, one a line.
// clang-format off
std::span<const StringEntry> (*const kTables[])() = {
    &AppStrings,
    &BeeStrings,
    &BeeWindowStrings,
    &CategoryStrings,
    &DictionaryStrings,
    &RecordsStrings,
    &ShellStrings,
    &SoundStrings,
    &SoundDeviceStrings,
    &DocumentStrings,
    &ReportStrings,
    &GuidanceStrings,
    &AccessibilityStrings,
    &MaintenanceStrings,
    &BrowseStrings,
    &TransferStrings,
    &SpeechStrings,
    &InsightStrings,
    &FileSafetyStrings,
    &TextListStrings,
    &RecoveryStrings,
    &ModuleStrings,
};
// clang-format on

const std::vector<StringEntry>& SortedEntries() {
    // A local static is built once, even if several threads arrive together. A table function must
    // not look up a string itself, because re-entering this initialization is undefined behaviour.
    static const std::vector<StringEntry> entries = [] {
        std::vector<StringEntry> all;
        for (auto table : kTables) {
            const auto part = table();
            all.insert(all.end(), part.begin(), part.end());
        }
        // Marked texts are written in UTF-8 for lupdate; the table holds code page 1252.
        static std::deque<std::string> converted;
        // Entries only view their text, so converted strings need an owner that outlives the
        // table. A deque keeps its elements in place when it grows; a vector would move them and
        // leave earlier views dangling.
        for (auto& entry : all) {
            // ASCII bytes are the same in both encodings, so those texts keep viewing their
            // literals. The cast matters where char is signed: byte 0xC3 would be negative and
            // never reach 0x80.
            if (entry.Translatable() &&
                std::any_of(entry.text.begin(), entry.text.end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
                entry.text = converted.emplace_back(Utf8ToCp1252(entry.text));
            }
        }
        // The binary search needs this order. Being stable, the sort keeps entries with equal ids
        // in kTables order, so the table listed first wins a lookup.
        std::stable_sort(all.begin(), all.end(),
                         [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
        return all;
    }();
    return entries;
}

// Null means that marked texts are shown as the table holds them.
std::atomic<TextTranslator> g_translator = nullptr;

}  // namespace

// Strings already returned by the Load functions are copies and keep their old language; passing
// null switches translation off again.
void SetTextTranslator(TextTranslator translator) {
    g_translator = translator;
}

const StringEntry* FindEntry(int id) {
    const auto& entries = SortedEntries();
    const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                     [](const StringEntry& e, int key) { return e.id < key; });
    // The search stops at the first id not below the wanted one. Among ids 10, 20 and 30, a search
    // for 15 stops at 20, so the id has to be compared as well.
    if (it == entries.end() || it->id != id) {
        return nullptr;
    }
    return &*it;
}

// The view points into the table and is not a copy; a marked text comes back untranslated.
std::optional<std::string_view> FindString(int id) {
    if (const StringEntry* entry = FindEntry(id)) {
        return entry->text;
    }
    return std::nullopt;
}

std::string ShownText(const StringEntry& entry) {
    // The pointer is read once, so a change by another thread between the test and the call cannot
    // turn it into null.
    const TextTranslator translator = g_translator.load();
    if (entry.Translatable() && translator != nullptr) {
        return translator(entry.context, entry.text);
    }
    return std::string(entry.text);
}

std::string LoadString(int id) {
    const StringEntry* entry = FindEntry(id);
    return entry != nullptr ? ShownText(*entry) : "Unknown";
}

std::string LoadMessageText(int id) {
    const StringEntry* entry = FindEntry(id);
    return entry != nullptr ? ShownText(*entry) : "Unknown error display " + std::to_string(id);
}

std::string LoadCaption(int id) {
    const StringEntry* entry = FindEntry(id);
    return entry != nullptr ? ShownText(*entry) : "Warning  " + std::to_string(id);
}

// Arguments are already text, so %s and %d act alike and take the next one in turn. Inserted text
// is not scanned again, and surplus arguments are ignored. Example: "%s: %d%%" with "Done" and
// "40" gives "Done: 40%".
std::string FormatText(std::string_view format, std::span<const std::string> args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char kind = format[i + 1];
            if (kind == '%') {
                out.push_back('%');
                ++i;
                continue;
            }
            if ((kind == 's' || kind == 'd') && next < args.size()) {
                out += args[next++];
                ++i;
                continue;
            }
        }
        // Ordinary characters land here, and so does a % that ends the text, has no argument left
        // or starts another form: "%5d" is copied as it stands.
        out.push_back(format[i]);
    }
    return out;
}

// Sorted by id, so duplicates stand next to each other and a check need only compare neighbours.
std::span<const StringEntry> AllStringEntries() {
    return SortedEntries();
}

}  // namespace tavimo
