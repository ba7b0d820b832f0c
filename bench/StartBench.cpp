// SPDX-License-Identifier: GPL-3.0-or-later
// From process start to the main window's first paint with a catalogue of 50
// entries, against the same with one entry and against a bare Qt 6 window
// program, all on the X display the benchmark runs under. Each program carries the same first-paint probe,
// which prints the time of that paint once the X server has drawn it and
// ends the program; the peak memory is the program's up to that moment.

#include "CatalogueFixture.h"
#include "ChildProcess.h"
#include "Paths.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>

namespace {

// A program folder with `entries` entries and a copy of the probed program in
// it, since the program keeps its settings beside its executable.
class StartFolder {
public:
    explicit StartFolder(int entries) : catalogue(entries), exe(joinPath(catalogue.folder(), "Quorvane"))
    {
        std::filesystem::copy_file(QUORVANE_FIRST_PAINT_EXE, exe);
    }

    CatalogueFixture catalogue;
    std::string exe;
};

void measureStart(benchmark::State& state, const std::string& program)
{
    double peak = 0;
    for (auto _ : state) {
        const ChildResult child = runChild({program}, {{"QT_QPA_PLATFORM", "xcb"}}, std::chrono::seconds(20));
        long long paintedAt = 0;
        long peakKilobytes = 0;
        if (child.exitCode != 0 ||
            std::sscanf(child.output.c_str(), "first-paint %lld %ld", &paintedAt, &peakKilobytes) != 2) {
            state.SkipWithError((program + " did not report its first paint").c_str());
            break;
        }
        const auto startedAt =
            std::chrono::duration_cast<std::chrono::nanoseconds>(child.started.time_since_epoch()).count();
        state.SetIterationTime(static_cast<double>(paintedAt - startedAt) * 1e-9);
        peak = std::max(peak, static_cast<double>(peakKilobytes) / 1024.0);
    }
    state.counters["peak_MB"] = peak;
}

void startQuorvane(benchmark::State& state)
{
    static const StartFolder Folder(50);
    measureStart(state, Folder.exe);
}

void startWithOneEntry(benchmark::State& state)
{
    static const StartFolder Folder(1);
    measureStart(state, Folder.exe);
}

void startBareWindow(benchmark::State& state)
{
    measureStart(state, BARE_WINDOW_EXE);
}

} // namespace

BENCHMARK(startQuorvane)
    ->Name("start50")
    ->Iterations(2)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(startWithOneEntry)
    ->Name("start1")
    ->Iterations(2)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(startBareWindow)
    ->Name("bare")
    ->Iterations(2)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
