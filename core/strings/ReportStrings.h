#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the report window and its reports.
namespace tavimo::ids {

// Report building.
inline constexpr int kReportWorking = 1801;
inline constexpr int kReportCollectingMain = 1802;
inline constexpr int kReportCollectingCategories = 1803;
inline constexpr int kReportLineEnd = 1807;
inline constexpr int kReportEnglishUkOnly = 1808;
inline constexpr int kReportEnglishUsOnly = 1809;
inline constexpr int kReportInBoth = 1810;
inline constexpr int kDictionaryReportTitle = 1811;
inline constexpr int kDictionaryReportTotals = 1812;
inline constexpr int kDictionaryReportUserStatus = 1813;
inline constexpr int kDictionaryReportCategoryStatus = 1814;
inline constexpr int kDictionaryReportCategory = 1815;
inline constexpr int kDictionaryReportLanguageStatus = 1816;
inline constexpr int kDictionaryReportLanguage = 1817;
inline constexpr int kDictionaryReportLengths = 1818;
inline constexpr int kDictionaryReportLength = 1819;
inline constexpr int kDictionaryReportAtoZ = 1820;
inline constexpr int kDictionaryReportLetters = 1821;
inline constexpr int kDictionaryReportLastLetters = 1822;
inline constexpr int kHistoryReportTitle = 1823;
inline constexpr int kHistoryReportColumns = 1824;
inline constexpr int kReportUnderline = 1825;
inline constexpr int kHistoryReportLine = 1826;
inline constexpr int kHistoryReportEnd = 1827;
inline constexpr int kLastListColumns = 1828;
inline constexpr int kLastListInvalid = 1829;
inline constexpr int kLastListAttemptLine = 1830;
inline constexpr int kDictionaryReportLetterKey = 1831;
inline constexpr int kListTypeRandom = 1832;
inline constexpr int kListTypeOneLetter = 1833;
inline constexpr int kListTypePredefined = 1834;
inline constexpr int kListTypeErrorsOnly = 1835;
inline constexpr int kListTypeScrapPad = 1836;
inline constexpr int kListTypeTextFile = 1837;
inline constexpr int kListTypeNone = 1838;
inline constexpr int kReportLevelElementary = 1839;
inline constexpr int kReportLevelIntermediate = 1840;
inline constexpr int kReportLevelAdvanced = 1841;
inline constexpr int kReportLevelNone = 1842;
inline constexpr int kDictionaryReportUsersHeading = 1843;

// Messages of the reports.
inline constexpr int kReportOutOfMemory = 48000;
inline constexpr int kReportWarningCaption = 48001;
inline constexpr int kReportUnableToOpenDictionary = 48002;
inline constexpr int kReportUnableToFindStats = 48003;
inline constexpr int kReportUnableToCollectStats = 48004;

// The report windows: the folder and extension of their files, and their document name (the
// window titles are this name and a running number).
inline constexpr int kStatsFolder = 1015;
inline constexpr int kStatsExtension = 21211;
inline constexpr int kStatsDocName = 48100;

// Full month names of the report dates, January to December.
inline constexpr int kReportMonthJanuary = 48010;
// Full weekday names, Sunday to Saturday.
inline constexpr int kReportWeekdaySunday = 48030;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> ReportStrings();
}  // namespace tavimo
