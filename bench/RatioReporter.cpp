#include "RatioReporter.h"

#include <iomanip>

namespace {

struct Ratio {
    const char* program;
    const char* yardstick;
    double target;
};

const Ratio Ratios[] = {
    {"launch", "copy", 1.2},
    {"catalogue", "read", 2.0},
    {"start", "bare", 1.5},
};

constexpr double MemoryAllowanceMB = 20;

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.error_occurred)
            continue;
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        const auto peak = run.counters.find("peak_MB");
        if (peak != run.counters.end())
            peaks_[run.run_name.function_name] = peak->second.value;
    }
}

void RatioReporter::PrintSummary(std::ostream& out) const
{
    out << std::fixed << std::setprecision(1);
    if (peaks_.count("start") && peaks_.count("bare")) {
        const double extra = peaks_.at("start") - peaks_.at("bare");
        out << "peak memory: start with 50 entries " << peaks_.at("start") << " MB, bare window "
            << peaks_.at("bare") << " MB, +" << extra << " MB (target +" << MemoryAllowanceMB << " MB, "
            << Verdict(extra <= MemoryAllowanceMB) << ")\n";
    }
    out << std::setprecision(2);
    for (const Ratio& ratio : Ratios) {
        out << ratio.program << "/" << ratio.yardstick << " ";
        if (!medians_.count(ratio.program) || !medians_.count(ratio.yardstick)) {
            out << "not measured\n";
            continue;
        }
        const double value = medians_.at(ratio.program) / medians_.at(ratio.yardstick);
        out << value << " (" << medians_.at(ratio.program) << " ms / " << medians_.at(ratio.yardstick)
            << " ms; target " << ratio.target << ", " << Verdict(value <= ratio.target) << ")\n";
    }
}
