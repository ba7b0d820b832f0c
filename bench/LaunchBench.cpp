// SPDX-License-Identifier: GPL-3.0-or-later
// The file work of one launch through the main window's double-click handler,
// against coreutils' cp of the same files followed by sync on each copy.
// A launch and a switch alternate between the two entries, so every run moves
// the same files: the save folder's slots into the entry launched last, the
// chosen entry's slots into the save folder, and its two script files into
// the game's. Before a launch the game has saved into all eight slots, before
// a switch into two of them; a relaunch chooses the entry launched last, with
// nothing saved since. The disk is synced before each run, so that none pays
// for what the one before left to write.

#include "LaunchBench.h"

#include "AnsweringPrompts.h"
#include "Application.h"
#include "ChildProcess.h"
#include "IniFile.h"
#include "LaunchFixture.h"
#include "ListBox.h"
#include "MainWindow.h"
#include "Processes.h"
#include "Settings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

enum class Kind { Launch, Switch, Relaunch };

// The main window over a launch fixture of its own, activated as at start-up.
class LaunchProgram {
public:
    LaunchProgram()
    {
        use();
        form = std::make_unique<MainWindow>();
        form->showAndActivate();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (form->caption() != FormCaption && std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        list = form->findChild<ListBox*>("modList");
        if (list == nullptr || list->count() != 2)
            throw std::runtime_error("the launch fixture's catalogue did not load");
    }

    // The program keeps its settings beside its executable, and each kind of
    // launch has a folder of its own.
    void use()
    {
        application = Application();
        application.setExeName(fixture.exeName());
        setPrompts(&dialogs);
    }

    // What the game saved since the last launch, the entry chosen, and a quiet disk.
    void prepare(Kind kind)
    {
        use();
        // The stand-in game the last launch started may not have ended yet,
        // and a launch under it is rightly refused: waited for, untimed. One
        // that ended before its start time could be read is no longer there.
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        const StartedGame& last = form->startedGame();
        while (last.pid != 0 && last.startTime != 0 && startTimeOf(last.pid) == last.startTime &&
               std::chrono::steady_clock::now() < bound)
            ::usleep(1000);
        if (kind != Kind::Relaunch)
            fixture.saveIntoSlots(kind == Kind::Launch ? 8 : 2);
        const bool lastIsOriginal = lastMod(openSettings()) == 0;
        const bool chooseOriginal = kind == Kind::Relaunch ? lastIsOriginal : !lastIsOriginal;
        // Selecting shows the entry; a double-click on it is the launch.
        list->setItemIndex(chooseOriginal ? 0 : 1);
        QCoreApplication::processEvents();
        ::sync();
    }

    LaunchFixture fixture;
    // Nothing is scripted: a box never waits, and one shown is recorded, which
    // fails the run.
    AnsweringPrompts dialogs{[](const std::string&) {}};
    std::unique_ptr<MainWindow> form;
    ListBox* list = nullptr;
};

// One program for each kind, made when first measured.
std::unique_ptr<LaunchProgram> programs[3];

LaunchProgram& programFor(Kind kind)
{
    std::unique_ptr<LaunchProgram>& program = programs[static_cast<int>(kind)];
    if (!program)
        program = std::make_unique<LaunchProgram>();
    return *program;
}

void measure(benchmark::State& state, Kind kind)
{
    LaunchProgram& program = programFor(kind);
    for (auto _ : state) {
        state.PauseTiming();
        program.prepare(kind);
        state.ResumeTiming();
        program.form->launchSelectedMod();
    }
    if (!program.dialogs.shown.empty())
        state.SkipWithError(("the launch showed: " + program.dialogs.shown.front()).c_str());
}

void launch(benchmark::State& state)
{
    measure(state, Kind::Launch);
}

void Switch(benchmark::State& state)
{
    measure(state, Kind::Switch);
}

void relaunch(benchmark::State& state)
{
    measure(state, Kind::Relaunch);
}

// `words` followed by each of `files` in `folder`.
std::vector<std::string> command(std::vector<std::string> words, const std::string& folder,
                                 const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        words.push_back(folder + file);
    return words;
}

void copy(benchmark::State& state)
{
    static const LaunchFixture Copies;
    static int last = 0;
    const std::vector<std::string> slotNames = saveSlotNames();
    const std::vector<std::string> scripts = {"main.scm", "script.img"};
    for (auto _ : state) {
        const int chosen = 1 - last;
        const std::string save = Copies.saveFolder();
        const std::string lastFolder = Copies.entryFolder(last);
        const std::string chosenFolder = Copies.entryFolder(chosen);
        std::vector<std::string> sync = command({"sync", "--"}, lastFolder, slotNames);
        sync = command(sync, save, slotNames);
        sync = command(sync, Copies.scriptsFolder(), scripts);
        const std::vector<std::vector<std::string>> commands = {
            command({"cp", "-t", lastFolder, "--"}, save, slotNames),
            command({"cp", "-t", save, "--"}, chosenFolder, slotNames),
            command({"cp", "-t", Copies.scriptsFolder(), "--"}, chosenFolder, scripts),
            sync,
        };
        for (const auto& command : commands)
            if (runChild(command).exitCode != 0)
                state.SkipWithError(("failed: " + command.front()).c_str());
        last = chosen;
    }
}

} // namespace

BENCHMARK(launch)->Name("launch")->Iterations(3)->Repetitions(15)->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(Switch)->Name("switch")->Iterations(3)->Repetitions(15)->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(relaunch)
    ->Name("relaunch")
    ->Iterations(3)
    ->Repetitions(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(copy)->Name("copy")->Iterations(3)->Repetitions(15)->UseRealTime()->Unit(benchmark::kMillisecond);

bool launchOnce(const std::string& kind)
{
    const std::pair<const char*, Kind> kinds[] = {
        {"launch", Kind::Launch}, {"switch", Kind::Switch}, {"relaunch", Kind::Relaunch}};
    for (const auto& [name, value] : kinds) {
        if (kind != name)
            continue;
        // The first launch brings the fixture to where every later one starts.
        LaunchProgram& program = programFor(value);
        for (int run = 0; run < 2; ++run) {
            program.prepare(value);
            program.form->launchSelectedMod();
        }
        return program.dialogs.shown.empty();
    }
    return false;
}

void closeLaunchPrograms()
{
    for (std::unique_ptr<LaunchProgram>& program : programs)
        program.reset();
}
