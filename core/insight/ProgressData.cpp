/*
 * Gathers one learner's logged passes, mastered-word counts, most-missed words and recent error
 * patterns from the answer store into a single structure, and turns its per-pass points into CSV
 * lines.
 */
#include "insight/ProgressData.h"

#include <cstdint>

#include "strings/InsightStrings.h"

namespace tavimo {

bool LoadProgress(AnswerStore& store, int slot, int recentPasses, ProgressData& out,
                  PhonemeSource* phonemes) {
    out = ProgressData{};
    std::vector<LoggedPass> passes;
    std::vector<std::int64_t> masteredAt;
    std::vector<AnswerRow> recent;
    // The reads stop at the first failure, so on false `out` may already hold the most-missed
    // words but no points or patterns.
    if (!store.Passes(slot, passes) || !store.MasteredAt(slot, masteredAt) ||
        !store.MostMissed(slot, kMostMissedShown, out.mostMissed) ||
        !store.RecentAnswers(slot, recentPasses, recent)) {
        return false;
    }
    std::size_t m = 0;
    out.points.reserve(passes.size());
    for (LoggedPass& p : passes) {
        // `m` never moves back, so both lists must be in ascending order. With masteredAt {3, 3,
        // 7} and passes 3, 5 and 8, the points get 2, 2 and 3.
        while (m < masteredAt.size() && masteredAt[m] <= p.id) {
            ++m;
        }
        out.points.push_back({std::move(p), static_cast<int>(m)});
    }
    out.patterns = CountErrorPatterns(recent, phonemes);
    return true;
}

std::vector<std::string> ProgressCsv(const ProgressData& data) {
    std::vector<std::string> lines{LoadString(ids::kInsightProgressCsvHeader)};
    for (const ProgressPoint& point : data.points) {
        const LoggedPass& p = point.pass;
        std::string line = std::to_string(p.id);
        // Fields are joined without quoting, and their order has to agree with the header text
        // loaded above.
        for (const std::string& field :
             {p.when, std::to_string(p.textBee ? 1 : 0), std::to_string(p.pass),
              std::to_string(p.practice ? 1 : 0), std::to_string(p.complete ? 1 : 0),
              std::to_string(p.listKind), std::to_string(p.score), std::to_string(p.words),
              std::to_string(p.level), std::to_string(p.minLetters), std::to_string(p.maxLetters),
              std::to_string(point.mastered)}) {
            line += ',';
            line += field;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tavimo
