// SPDX-License-Identifier: GPL-3.0-or-later
#include "RatioReporter.h"

#include <iomanip>

namespace {

struct Ratio {
    const char* label;
    const char* program;
    const char* yardstick;
    double target;
};

// Every launch against the plain copy of the files a launch moves; the
// switch's target where files are cloned is SwitchTargetWhereCloned.
const Ratio Ratios[] = {
    {"switch/copy", "switch", "copy", 0.9},
    {"relaunch/copy", "relaunch", "copy", 0.15},
    {"launch/copy", "launch", "copy", 1.0},
    {"catalogue/read", "catalogue", "read", 2.0},
    {"start50/start1", "start50", "start1", 1.1},
    {"start/bare", "start50", "bare", 1.3},
    {"saveslot/slotbytes", "saveslot", "slotbytes", 2.0},
};

constexpr double SwitchTargetWhereCloned = 1.0;

bool clonesFiles(const std::string& fileSystem)
{
    return fileSystem == "btrfs" || fileSystem == "xfs";
}

constexpr double MemoryAllowanceMB = 8;
// The running check runs at each double-click, before anything else.
constexpr double ScanAllowanceMs = 2;
// The saves window and --saves read up to 88 files (8 slots, 10 versions each).
constexpr double SaveReadAllowanceMs = 1;

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A median exists only for a benchmark with repetitions; one run just once leaves no entry
        // and shows up as not measured.
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.error_occurred)
            continue;
        // The time comes in the unit the benchmark was registered with. Both sides of a ratio must
        // share it, and it must be milliseconds for the summary's "ms" to hold.
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        const auto peak = run.counters.find("peak_MB");
        if (peak != run.counters.end())
            peaks_[run.run_name.function_name] = peak->second.value;
        const auto processes = run.counters.find("processes");
        if (processes != run.counters.end())
            processes_ = processes->second.value;
    }
}

void RatioReporter::printSummary(std::ostream& out) const
{
    out << std::fixed << std::setprecision(1);
    if (peaks_.count("start50") && peaks_.count("bare")) {
        const double extra = peaks_.at("start50") - peaks_.at("bare");
        out << "peak memory: start with 50 entries " << peaks_.at("start50") << " MB, bare window "
            << peaks_.at("bare") << " MB, +" << extra << " MB (target +" << MemoryAllowanceMB << " MB, "
            << verdict(extra <= MemoryAllowanceMB) << ")\n";
    }
    out << std::setprecision(2);
    if (medians_.count("scan"))
        out << "running check: " << medians_.at("scan") << " ms with " << std::setprecision(0) << processes_
            << std::setprecision(2) << " processes (target " << ScanAllowanceMs << " ms, "
            << verdict(medians_.at("scan") <= ScanAllowanceMs) << ")\n";
    if (medians_.count("saveslot"))
        out << "save slot read: " << std::setprecision(3) << medians_.at("saveslot") << " ms (target under "
            << SaveReadAllowanceMs << " ms, " << verdict(medians_.at("saveslot") < SaveReadAllowanceMs)
            << ")\n"
            << std::setprecision(2);
    for (const Ratio& ratio : Ratios) {
        out << ratio.label << " ";
        if (!medians_.count(ratio.program) || !medians_.count(ratio.yardstick)) {
            out << "not measured\n";
            continue;
        }
        const double value = medians_.at(ratio.program) / medians_.at(ratio.yardstick);
        const double target = std::string(ratio.program) == "switch" && clonesFiles(fileSystem_)
                                  ? SwitchTargetWhereCloned
                                  : ratio.target;
        out << value << " (" << medians_.at(ratio.program) << " ms / " << medians_.at(ratio.yardstick)
            << " ms; target " << target << ", " << verdict(value <= target) << ")\n";
    }
}
