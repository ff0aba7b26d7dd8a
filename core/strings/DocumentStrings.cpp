/*
 * Joins the scrap pad's messages and the path pieces of its files in one constant table, returned
 * as a span. Path pieces are bare literals, so that file names stay the same in every language.
 */
#include "strings/DocumentStrings.h"

namespace tavimo {
namespace {

// The stems begin with their own backslash and lack the slot digit: slot 3 of page 1 gives
// "\progdata\spaduse3.pad". Altering a piece would make existing pads unreachable.
constexpr StringEntry kEntries[] = {
    {ids::kPadPage1Stem, "\\progdata\\spaduse"},
    {ids::kPadPage2Stem, "\\progdata\\spadusp"},
    {ids::kPadExtension, ".pad"},
    {ids::kNoScrapPad,
     TAVIMO_TR_NOOP("Document", "You have no Scrap Pad \r\n  Save this Scrap Pad to acquire one.")},
    {ids::kUnableToOpenEditWindow, TAVIMO_TR_NOOP("Document", "Unable to open edit window")},
    {ids::kUnableToProduceList,
     TAVIMO_TR_NOOP(
         "Document",
         "Unable to produce a Spelling Bee list \r\n Check your minimum and maximum word lengths")},
    {ids::kNoListProducedCaption, TAVIMO_TR_NOOP("Document", "Warning! No list produced.")},
    {ids::kUnableToWriteWordFile, TAVIMO_TR_NOOP("Document", "Unable to write a new word file")},
    {ids::kPadTitleSuffix, TAVIMO_TR_NOOP("Document", "'s   Scrap Pad ")},
    {ids::kMoveNotFoundToPage2,
     TAVIMO_TR_NOOP("Document", "Move Page 1 words Not found in the Dic&tionary to Page 2")},
    {ids::kMoveFoundToPage2,
     TAVIMO_TR_NOOP("Document", "Move Page 1 &words found in the Dictionary to Page 2")},
    {ids::kBeeFilesFolder, "\\mydata\\beefiles\\"},
    {ids::kTextListExtension, ".txt"},
};

}  // namespace

std::span<const StringEntry> DocumentStrings() {
    return kEntries;
}

}  // namespace tavimo
