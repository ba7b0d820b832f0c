#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <ostream>
#include <string>

// The console report, keeping each benchmark's median over its repetitions
// so that the ratios of the program to its yardsticks can close the report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The peak memory line and the ratios, each on its own line.
    void PrintSummary(std::ostream& out) const;

private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> peaks_;
    double processes_ = 0;
};
