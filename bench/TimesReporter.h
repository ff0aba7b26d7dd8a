#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tavimo::bench {

// The console report, and each benchmark's real time per iteration (in the benchmark's own
// unit) kept by name, for the tables of ratios and targets the benchmarks print at the end.
class TimesReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

  protected:
    std::map<std::string, double> m_times;
};

}  // namespace tavimo::bench
