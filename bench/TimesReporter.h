#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace tavimo::bench {

// The samples of one figure (one per repetition or per run): their median and their range.
struct Samples {
    std::vector<double> values;

    double median() const {
        if (values.empty()) {
            return 0;
        }
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double min() const {
        return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
    }
    double max() const {
        return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    }
};

// Each sample of `ours` divided by the sample of `reference` taken beside it (the same run or
// repetition), as many as both have.
inline Samples Ratios(const Samples& ours, const Samples& reference) {
    Samples out;
    const std::size_t n = std::min(ours.values.size(), reference.values.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (reference.values[i] > 0) {
            out.values.push_back(ours.values[i] / reference.values[i]);
        }
    }
    return out;
}

// One line of a table of targets: the work and its time, the reference and its time (empty when
// the target is on the work's own figure), the figure (a ratio or a time, one sample per run)
// and the target it must not exceed (0: shown only).
struct TargetRow {
    std::string work;
    Samples ours;  // ms
    std::string reference;
    Samples ref;  // ms
    Samples figure;
    double target = 0;
    std::string unit = "x";
};

// Prints the rows as one table: each time and figure as the median of its samples, the figure
// with its range, beside its target with "met" or "MISSED". False when a target is missed or a
// row has no samples.
inline bool PrintTargetTable(const std::vector<TargetRow>& rows) {
    bool allMet = true;
    std::printf("\n%-52s %9s %-24s %9s %10s %19s %12s\n", "work", "ours ms", "reference", "ref ms",
                "figure", "range (n)", "target");
    for (const TargetRow& r : rows) {
        if (r.figure.values.empty()) {
            std::printf("%-52s %9s %-24s %9s %9s %19s %12s (not run)\n", r.work.c_str(), "-",
                        r.reference.c_str(), "-", "-", "-", "-");
            allMet = r.target == 0 && allMet;
            continue;
        }
        const double figure = r.figure.median();
        char ref[16] = "-";
        if (!r.ref.values.empty()) {
            std::snprintf(ref, sizeof ref, "%.3f", r.ref.median());
        }
        char range[40];
        std::snprintf(range, sizeof range, "%.3g-%.3g (%zu)", r.figure.min(), r.figure.max(),
                      r.figure.values.size());
        char target[24] = "shown only";
        const char* verdict = "";
        if (r.target > 0) {
            std::snprintf(target, sizeof target, "<= %g %s", r.target, r.unit.c_str());
            verdict = figure <= r.target ? "met" : "MISSED";
            allMet = allMet && figure <= r.target;
        }
        std::printf("%-52s %9.3f %-24s %9s %7.3f %-2s %19s %12s %s\n", r.work.c_str(),
                    r.ours.median(), r.reference.c_str(), ref, figure, r.unit.c_str(), range,
                    target, verdict);
    }
    return allMet;
}

// The console report, and each benchmark's real time per iteration (in the benchmark's own
// unit) kept by name, for the tables of ratios and targets the benchmarks print at the end:
// with --benchmark_repetitions every repetition is kept and m_times holds their median.
class TimesReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                Samples& s = m_samples[run.run_name.function_name];
                s.values.push_back(run.GetAdjustedRealTime());
                m_times[run.run_name.function_name] = s.median();
            }
        }
    }

  protected:
    std::map<std::string, double> m_times;
    std::map<std::string, Samples> m_samples;
};

}  // namespace tavimo::bench
