/*
 * Supplies the building blocks of the dictionary, history and last-list reports: titles, column
 * headings, printf-style row formats, padded names, and month and weekday names. Reports are plain
 * text laid out with spaces, so the widths in these strings are part of the layout and not just
 * wording. The same constant table also holds the stats folder, extension and document name and
 * the report error messages. ReportStrings() returns all of it as one span, whose ids come from
 * several separate number ranges.
 */
#include "strings/ReportStrings.h"

namespace tavimo {
namespace {

// Padding keeps columns level: list types are 11 characters, levels 12 and the language labels 16,
// so a new or reworded one needs the same width. %ld expects a long, which is 32 bits on Windows;
// a wider count must be converted first. kDictionaryReportLetters prints three letters with four
// arguments each (letter, main count, letter, category count), 12 in all. Eight such rows cover 24
// letters, and kDictionaryReportLastLetters prints the remaining two with 8 arguments. In
// kHistoryReportLine, %d%% prints 80 as "80%".
constexpr StringEntry kEntries[] = {
    {ids::kReportWorking, TAVIMO_TR_NOOP("Report", "\r\n\r\nWorking...")},
    {ids::kReportCollectingMain,
     TAVIMO_TR_NOOP("Report", "Collecting information on Main dictionary... ")},
    {ids::kReportCollectingCategories,
     TAVIMO_TR_NOOP("Report", "Collecting information on dictionary categories...")},
    {ids::kReportLineEnd, "\r\n"},
    {ids::kReportEnglishUkOnly, TAVIMO_TR_NOOP("Report", " English Uk only")},
    {ids::kReportEnglishUsOnly, TAVIMO_TR_NOOP("Report", " English US only")},
    {ids::kReportInBoth, TAVIMO_TR_NOOP("Report", " In both        ")},
    {ids::kDictionaryReportTitle,
     TAVIMO_TR_NOOP("Report", "  Dictionary Report                       Dated  %s%s")},
    {ids::kDictionaryReportTotals,
     TAVIMO_TR_NOOP(
         "Report",
         " Main Dictionary total      =  %5ld\r\n Dictionary category total  =  %5ld\r\n")},
    {ids::kDictionaryReportUserStatus,
     TAVIMO_TR_NOOP("Report",
                    " %s%s Failed = %5ld    Default = %5ld  Success = %5ld  Mastered = %5ld\r\n")},
    {ids::kDictionaryReportCategoryStatus,
     TAVIMO_TR_NOOP("Report", "%s Dictionary Category status %s")},
    {ids::kDictionaryReportCategory, " %s%s=%5ld  "},
    {ids::kDictionaryReportLanguageStatus, TAVIMO_TR_NOOP("Report", "%s Language Status%s")},
    {ids::kDictionaryReportLanguage, "%s  = %5ld\r\n"},
    {ids::kDictionaryReportLengths,
     TAVIMO_TR_NOOP("Report", "\r\n Number of words per length\r\n")},
    {ids::kDictionaryReportLength, "%4d = %4ld "},
    {ids::kDictionaryReportAtoZ, TAVIMO_TR_NOOP("Report", "\r\n A to Z breakdown \r\n")},
    {ids::kDictionaryReportLetters,
     TAVIMO_TR_NOOP(
         "Report",
         " Main=%c=%4ld Cat=%c=%4ld  Main=%c=%4ld Cat=%c=%4ld  Main=%c=%4ld Cat=%c=%4ld\r\n")},
    {ids::kDictionaryReportLastLetters,
     TAVIMO_TR_NOOP("Report", " Main=%c=%4ld Cat=%c=%4ld  Main=%c=%4ld Cat=%c=%4ld")},
    {ids::kHistoryReportTitle,
     TAVIMO_TR_NOOP("Report", "  History Report for %s      Dated %s%s%s")},
    {ids::kHistoryReportColumns,
     TAVIMO_TR_NOOP(
         "Report",
         "  Date                     Score    Level  Difficulty   Min  Max   Type      ")},
    {ids::kReportUnderline,
     "  _________________________________________________________________________%s"},
    {ids::kHistoryReportLine,
     TAVIMO_TR_NOOP("Report", "   %s%d /%s%d %s %d%% at %s  %s%d   %s%d ")},
    {ids::kHistoryReportEnd,
     TAVIMO_TR_NOOP(
         "Report",
         "  ________________________________ End Report _____________________________\r\n")},
    {ids::kLastListColumns,
     TAVIMO_TR_NOOP(
         "Report",
         " Word                          Your Last attempt           Correct     Repeats\r\n")},
    {ids::kLastListInvalid, TAVIMO_TR_NOOP("Report", "Your last list was Invalid!")},
    {ids::kLastListAttemptLine, " %s%s %s%s  %s          %d%s"},
    {ids::kDictionaryReportLetterKey,
     TAVIMO_TR_NOOP("Report", " Main Dictionary = Main.      Categories = Cat\r\n")},
    {ids::kListTypeRandom, TAVIMO_TR_NOOP("Report", "Random     ")},
    {ids::kListTypeOneLetter, TAVIMO_TR_NOOP("Report", "One Letter ")},
    {ids::kListTypePredefined, TAVIMO_TR_NOOP("Report", "Predefined ")},
    {ids::kListTypeErrorsOnly, TAVIMO_TR_NOOP("Report", "Errors only")},
    {ids::kListTypeScrapPad, TAVIMO_TR_NOOP("Report", "Scrap Pad  ")},
    {ids::kListTypeTextFile, TAVIMO_TR_NOOP("Report", "Text file  ")},
    {ids::kListTypeNone, TAVIMO_TR_NOOP("Report", "No type    ")},
    {ids::kReportLevelElementary, TAVIMO_TR_NOOP("Report", "Elementary  ")},
    {ids::kReportLevelIntermediate, TAVIMO_TR_NOOP("Report", "Intermediate")},
    {ids::kReportLevelAdvanced, TAVIMO_TR_NOOP("Report", "Advanced    ")},
    {ids::kReportLevelNone, TAVIMO_TR_NOOP("Report", "No Level    ")},
    {ids::kDictionaryReportUsersHeading,
     TAVIMO_TR_NOOP("Report", "\r\n Users Word status for the whole of the dictionary")},

    {ids::kStatsFolder, "\\mydata\\stats folder\\"},
    {ids::kStatsExtension, ".txt"},
    {ids::kStatsDocName, "Stats"},
    {ids::kReportOutOfMemory, TAVIMO_TR_NOOP("Report", "Out of Memory!")},
    {ids::kReportWarningCaption, TAVIMO_TR_NOOP("Report", "Warning!")},
    {ids::kReportUnableToOpenDictionary, TAVIMO_TR_NOOP("Report", "Unable to open dictionary")},
    {ids::kReportUnableToFindStats, TAVIMO_TR_NOOP("Report", "Unable to find stats file")},
    {ids::kReportUnableToCollectStats, TAVIMO_TR_NOOP("Report", "Unable to collect stats")},

    {ids::kReportMonthJanuary + 0, TAVIMO_TR_NOOP("Report", "January")},
    {ids::kReportMonthJanuary + 1, TAVIMO_TR_NOOP("Report", "February")},
    {ids::kReportMonthJanuary + 2, TAVIMO_TR_NOOP("Report", "March")},
    {ids::kReportMonthJanuary + 3, TAVIMO_TR_NOOP("Report", "April")},
    {ids::kReportMonthJanuary + 4, TAVIMO_TR_NOOP("Report", "May")},
    {ids::kReportMonthJanuary + 5, TAVIMO_TR_NOOP("Report", "June")},
    {ids::kReportMonthJanuary + 6, TAVIMO_TR_NOOP("Report", "July")},
    {ids::kReportMonthJanuary + 7, TAVIMO_TR_NOOP("Report", "August")},
    {ids::kReportMonthJanuary + 8, TAVIMO_TR_NOOP("Report", "September")},
    {ids::kReportMonthJanuary + 9, TAVIMO_TR_NOOP("Report", "October")},
    {ids::kReportMonthJanuary + 10, TAVIMO_TR_NOOP("Report", "November")},
    {ids::kReportMonthJanuary + 11, TAVIMO_TR_NOOP("Report", "December")},
    {ids::kReportWeekdaySunday + 0, TAVIMO_TR_NOOP("Report", "Sunday")},
    {ids::kReportWeekdaySunday + 1, TAVIMO_TR_NOOP("Report", "Monday")},
    {ids::kReportWeekdaySunday + 2, TAVIMO_TR_NOOP("Report", "Tuesday")},
    {ids::kReportWeekdaySunday + 3, TAVIMO_TR_NOOP("Report", "Wednesday")},
    {ids::kReportWeekdaySunday + 4, TAVIMO_TR_NOOP("Report", "Thursday")},
    {ids::kReportWeekdaySunday + 5, TAVIMO_TR_NOOP("Report", "Friday")},
    {ids::kReportWeekdaySunday + 6, TAVIMO_TR_NOOP("Report", "Saturday")},
};

}  // namespace

// Month and weekday names are found by adding a zero-based number to the first id. March is
// kReportMonthJanuary + 2 = 48012, and Saturday is kReportWeekdaySunday + 6 = 48036. This suits
// tm_mon and tm_wday of the C library as they are, but a month counted from 1 needs 1 taken off,
// or December would ask for 48022, which has no row. The ids 48010 to 48021 and 48030 to 48036
// must stay reserved for these names, in calendar order.
std::span<const StringEntry> ReportStrings() {
    // kStatsFolder ends in a backslash, so a file name can be added to it directly, whereas
    // kStatsExtension brings its own dot.
    return kEntries;
}

}  // namespace tavimo
