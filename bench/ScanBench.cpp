// SPDX-License-Identifier: GPL-3.0-or-later
// The running check, one pass over /proc, with a few hundred processes of the
// user's own beside the program: sleepers, some naming a file of the game's
// name in another folder, so that the check reads and weighs their arguments.

#include "TempFolder.h"

#include "Processes.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <dirent.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int Sleepers = 300;

class Sleepers300 {
public:
    Sleepers300()
    {
        game_ = folder_.write("game/gta_sa.exe", "game");
        const std::string decoy = folder_.write("Downloads/gta_sa.exe", "decoy");
        for (int i = 0; i < Sleepers; ++i) {
            // A decoy names the file as its own program, as Wine's processes
            // do: sleep takes no further argument.
            std::vector<std::string> arguments = {i % 10 == 0 ? decoy : "sleep", "3600"};
            std::vector<char*> argv;
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            pid_t pid = 0;
            if (::posix_spawnp(&pid, "sleep", nullptr, nullptr, argv.data(), environ) == 0)
                pids_.push_back(pid);
        }
    }

    ~Sleepers300()
    {
        for (const pid_t pid : pids_)
            ::kill(pid, SIGKILL);
        for (const pid_t pid : pids_)
            ::waitpid(pid, nullptr, 0);
    }

    const std::string& game() const { return game_; }

private:
    TempFolder folder_;
    std::string game_;
    std::vector<pid_t> pids_;
};

int processCount()
{
    int count = 0;
    DIR* proc = ::opendir("/proc");
    for (const dirent* entry = ::readdir(proc); entry != nullptr; entry = ::readdir(proc))
        count += entry->d_name[0] >= '1' && entry->d_name[0] <= '9';
    ::closedir(proc);
    return count;
}

void runningCheck(benchmark::State& state)
{
    // Made with the first run, and left for the process's end.
    static const Sleepers300 sleepers;
    bool running = false;
    for (auto _ : state)
        running = gameRunning(sleepers.game(), {});
    if (running)
        state.SkipWithError("the check took a sleeper for the game");
    state.counters["processes"] = processCount();
}

} // namespace

BENCHMARK(runningCheck)
    ->Name("scan")
    ->Iterations(20)
    ->Repetitions(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
