// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks with their repetitions interleaved at random, so that
// the program and its yardstick share the machine's ups and downs, and closes
// with the ratios of their medians, against the targets for the file system
// named by --file_system=NAME (first). With --launch_once=KIND it makes only
// the launches of launchOnce.

#include "LaunchBench.h"
#include "RatioReporter.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The benchmarks in this process need widgets but no screen; the programs
    // it starts use the X display. The application outlives the windows that
    // the benchmarks keep from one run to the next.
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* qtArguments[] = {argv[0], platformOption, platform, nullptr};
    static int qtCount = 3;
    static QApplication app(qtCount, qtArguments);

    // Only launches, for counting their flushes from outside.
    const std::string launchOnceFlag = "--launch_once=";
    if (argc == 2 && std::string(argv[1]).rfind(launchOnceFlag, 0) == 0) {
        const bool launched = launchOnce(std::string(argv[1]).substr(launchOnceFlag.size()));
        closeLaunchPrograms();
        return launched ? 0 : 1;
    }

    const std::string fileSystemOption = "--file_system=";
    std::string fileSystem;
    int first = 1;
    if (argc > 1 && std::string(argv[1]).rfind(fileSystemOption, 0) == 0)
        fileSystem = std::string(argv[first++]).substr(fileSystemOption.size());

    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments = {argv[0], interleave};
    arguments.insert(arguments.end(), argv + first, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    RatioReporter reporter(fileSystem);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    closeLaunchPrograms();
    benchmark::Shutdown();
    reporter.printSummary(std::cout);
    return 0;
}
