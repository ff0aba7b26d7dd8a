/*
 * Supplies the text-list window texts to the merged string table; those with %s need one argument
 * through FormatText.
 */
#include "strings/TextListStrings.h"

namespace tavimo {
namespace {

constexpr StringEntry kEntries[] = {
    {ids::kAskSaveChanges, "Save changes to %s?"},
    {ids::kCannotReadFile, "Unable to read the file %s."},
    {ids::kCannotWriteFile, "Unable to save the file %s."},
    {ids::kTextListTooLarge, "The file %s is too large to open as a text list."},
    {ids::kSaveAsTitle, "Save As"},
    {ids::kOpeningFile, "Opening %s..."},
    {ids::kMakingList, "Making the spelling bee list..."},
};

}  // namespace

// StringTable.cpp copies these entries when it builds its table.
std::span<const StringEntry> TextListStrings() {
    return kEntries;
}

}  // namespace tavimo
