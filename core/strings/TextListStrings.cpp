/*
 * Supplies the text-list texts, all marked for translation, as a constant array that the shared
 * string table copies and sorts by id.
 */
#include "strings/TextListStrings.h"

namespace tavimo {
namespace {

// All but kSaveAsTitle and kMakingList contain one %s, which a translation must keep for
// FormatText to fill.
constexpr StringEntry kEntries[] = {
    {ids::kAskSaveChanges, TAVIMO_TR_NOOP("TextList", "Save changes to %s?")},
    {ids::kCannotReadFile, TAVIMO_TR_NOOP("TextList", "Unable to read the file %s.")},
    {ids::kCannotWriteFile, TAVIMO_TR_NOOP("TextList", "Unable to save the file %s.")},
    {ids::kTextListTooLarge,
     TAVIMO_TR_NOOP("TextList", "The file %s is too large to open as a text list.")},
    {ids::kSaveAsTitle, TAVIMO_TR_NOOP("TextList", "Save As")},
    {ids::kOpeningFile, TAVIMO_TR_NOOP("TextList", "Opening %s...")},
    {ids::kMakingList, TAVIMO_TR_NOOP("TextList", "Making the spelling bee list...")},
};

}  // namespace

std::span<const StringEntry> TextListStrings() {
    return kEntries;
}

}  // namespace tavimo
