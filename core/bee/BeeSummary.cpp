/*
 * Turns the result of a finished pass into the lines to show: the score first, then the missed
 * words under a heading, then the level. Each wording comes from the string table, and FormatText
 * puts the numbers and words into it.
 */
#include "bee/BeeSummary.h"

#include <array>

#include "strings/GuidanceStrings.h"
#include "strings/StringTable.h"

namespace tavimo {

std::vector<std::string> BeeSummaryLines(const BeeSummary& summary) {
    std::vector<std::string> lines;
    const std::array<std::string, 2> score{std::to_string(summary.score),
                                           std::to_string(summary.words)};
    lines.push_back(FormatText(
        LoadString(summary.repeatPass ? ids::kSummaryRepeatScore : ids::kSummaryScore), score));
    // A pass without misses gets no heading, so the heading is never left standing without words
    // below it.
    if (!summary.misses.empty()) {
        lines.push_back(LoadString(ids::kSummaryMissedHeading));
    }
    for (const BeeSummary::Miss& miss : summary.misses) {
        if (miss.answer.empty()) {
            const std::array<std::string, 1> word{miss.word};
            lines.push_back(FormatText(LoadString(ids::kSummaryMissedNoAnswer), word));
        } else {
            const std::array<std::string, 2> pair{miss.word, miss.answer};
            lines.push_back(FormatText(LoadString(ids::kSummaryMissed), pair));
        }
    }
    const std::array<std::string, 1> level{summary.levelName};
    switch (summary.level) {
        // No result was kept, so levelName is left out and the score or the misses end the lines.
        case BeeSummary::Level::NotKept:
            break;
        case BeeSummary::Level::Unchanged:
            lines.push_back(FormatText(LoadString(ids::kSummaryLevelSame), level));
            break;
        case BeeSummary::Level::Promoted:
            lines.push_back(FormatText(LoadString(ids::kSummaryLevelUp), level));
            break;
        case BeeSummary::Level::Demoted:
            lines.push_back(FormatText(LoadString(ids::kSummaryLevelDown), level));
            break;
    }
    return lines;
}

}  // namespace tavimo
