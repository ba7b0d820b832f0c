// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <ostream>
#include <string>
#include <utility>

// The console report, keeping each benchmark's median over its repetitions
// so that the ratios of the program to its yardsticks can close the report.
// The targets of the file work depend on the file system of the fixtures
// (the name `df -T` gives): where cp clones files, the yardstick is cheaper.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Without colours, so that scripts can read the report.
    explicit RatioReporter(std::string fileSystem)
        : ConsoleReporter(OO_Tabular),
          fileSystem_(std::move(fileSystem))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override;

    // The peak memory line and the ratios, each on its own line.
    void printSummary(std::ostream& out) const;

private:
    std::string fileSystem_;
    std::map<std::string, double> medians_;
    std::map<std::string, double> peaks_;
    double processes_ = 0;
};
