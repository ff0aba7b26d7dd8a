/*
 * Supplies the headings, line formats, fixed-width words, messages and date names from which the
 * reports are put together. Many entries are printf-style formats, so the number, order and types
 * of the arguments passed by the report code must match the text here. Some formats end with their
 * own line break, while others leave it to a %s argument or to kReportLineEnd, so check this
 * before joining or moving lines.
 */
#include "strings/ReportStrings.h"

namespace tavimo {
namespace {

// Trailing blanks keep the columns straight: the language words are 16 characters wide, the list
// types 11 and the levels 12, so a reworded entry must keep its width. The letter formats hold
// three letters a line; 26 letters make eight full lines and two left over, which is why
// kDictionaryReportLastLetters has two pairs. Month and weekday ids are base plus a zero-based
// index: March is kReportMonthJanuary + 2, or 48012, and Saturday is kReportWeekdaySunday + 6, or
// 48036. In kHistoryReportLine, %% prints one percent sign and takes no argument.
constexpr StringEntry kEntries[] = {
    {ids::kReportWorking, "\r\n\r\nWorking..."},
    {ids::kReportCollectingMain, "Collecting information on Main dictionary... "},
    {ids::kReportCollectingCategories, "Collecting information on dictionary categories..."},
    {ids::kReportLineEnd, "\r\n"},
    {ids::kReportEnglishUkOnly, " English Uk only"},
    {ids::kReportEnglishUsOnly, " English US only"},
    {ids::kReportInBoth, " In both        "},
    {ids::kDictionaryReportTitle, "  Dictionary Report                       Dated  %s%s"},
    {ids::kDictionaryReportTotals,
     " Main Dictionary total      =  %5ld\r\n Dictionary category total  =  %5ld\r\n"},
    {ids::kDictionaryReportUserStatus,
     " %s%s Failed = %5ld    Default = %5ld  Success = %5ld  Mastered = %5ld\r\n"},
    {ids::kDictionaryReportCategoryStatus, "%s Dictionary Category status %s"},
    {ids::kDictionaryReportCategory, " %s%s=%5ld  "},
    {ids::kDictionaryReportLanguageStatus, "%s Language Status%s"},
    {ids::kDictionaryReportLanguage, "%s  = %5ld\r\n"},
    {ids::kDictionaryReportLengths, "\r\n Number of words per length\r\n"},
    {ids::kDictionaryReportLength, "%4d = %4ld "},
    {ids::kDictionaryReportAtoZ, "\r\n A to Z breakdown \r\n"},
    {ids::kDictionaryReportLetters,
     " Main=%c=%4ld Cat=%c=%4ld  Main=%c=%4ld Cat=%c=%4ld  Main=%c=%4ld Cat=%c=%4ld\r\n"},
    {ids::kDictionaryReportLastLetters, " Main=%c=%4ld Cat=%c=%4ld  Main=%c=%4ld Cat=%c=%4ld"},
    {ids::kHistoryReportTitle, "  History Report for %s      Dated %s%s%s"},
    {ids::kHistoryReportColumns,
     "  Date                     Score    Level  Difficulty   Min  Max   Type      "},
    {ids::kReportUnderline,
     "  _________________________________________________________________________%s"},
    {ids::kHistoryReportLine, "   %s%d /%s%d %s %d%% at %s  %s%d   %s%d "},
    {ids::kHistoryReportEnd,
     "  ________________________________ End Report _____________________________\r\n"},
    {ids::kLastListColumns,
     " Word                          Your Last attempt           Correct     Repeats\r\n"},
    {ids::kLastListInvalid, "Your last list was Invalid!"},
    {ids::kLastListAttemptLine, " %s%s %s%s  %s          %d%s"},
    {ids::kDictionaryReportLetterKey, " Main Dictionary = Main.      Categories = Cat\r\n"},
    {ids::kListTypeRandom, "Random     "},
    {ids::kListTypeOneLetter, "One Letter "},
    {ids::kListTypePredefined, "Predefined "},
    {ids::kListTypeErrorsOnly, "Errors only"},
    {ids::kListTypeScrapPad, "Scrap Pad  "},
    {ids::kListTypeTextFile, "Text file  "},
    {ids::kListTypeNone, "No type    "},
    {ids::kReportLevelElementary, "Elementary  "},
    {ids::kReportLevelIntermediate, "Intermediate"},
    {ids::kReportLevelAdvanced, "Advanced    "},
    {ids::kReportLevelNone, "No Level    "},
    {ids::kDictionaryReportUsersHeading, "\r\n Users Word status for the whole of the dictionary"},

    {ids::kReportOutOfMemory, "Out of Memory!"},
    {ids::kReportWarningCaption, "Warning!"},
    {ids::kReportUnableToOpenDictionary, "Unable to open dictionary"},
    {ids::kReportUnableToFindStats, "Unable to find stats file"},
    {ids::kReportUnableToCollectStats, "Unable to collect stats"},

    {ids::kReportMonthJanuary + 0, "January"},
    {ids::kReportMonthJanuary + 1, "February"},
    {ids::kReportMonthJanuary + 2, "March"},
    {ids::kReportMonthJanuary + 3, "April"},
    {ids::kReportMonthJanuary + 4, "May"},
    {ids::kReportMonthJanuary + 5, "June"},
    {ids::kReportMonthJanuary + 6, "July"},
    {ids::kReportMonthJanuary + 7, "August"},
    {ids::kReportMonthJanuary + 8, "September"},
    {ids::kReportMonthJanuary + 9, "October"},
    {ids::kReportMonthJanuary + 10, "November"},
    {ids::kReportMonthJanuary + 11, "December"},
    {ids::kReportWeekdaySunday + 0, "Sunday"},
    {ids::kReportWeekdaySunday + 1, "Monday"},
    {ids::kReportWeekdaySunday + 2, "Tuesday"},
    {ids::kReportWeekdaySunday + 3, "Wednesday"},
    {ids::kReportWeekdaySunday + 4, "Thursday"},
    {ids::kReportWeekdaySunday + 5, "Friday"},
    {ids::kReportWeekdaySunday + 6, "Saturday"},
};

}  // namespace

// The array converts to a span that carries its length, so a new row is included without a count
// to update here.
std::span<const StringEntry> ReportStrings() {
    return kEntries;
}

}  // namespace tavimo
