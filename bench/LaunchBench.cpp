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

#include "AnsweringDialogs.h"
#include "Application.h"
#include "ChildProcess.h"
#include "IniFile.h"
#include "LaunchFixture.h"
#include "ListBox.h"
#include "Processes.h"
#include "Settings.h"
#include "principal.h"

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
        Use();
        form = std::make_unique<TForm1>();
        form->Show();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (form->Caption() != FormCaption && std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (form->ModList->Count() != 2)
            throw std::runtime_error("the launch fixture's catalogue did not load");
    }

    // The program keeps its settings beside its executable, and each kind of
    // launch has a folder of its own.
    void Use()
    {
        Application = TApplication();
        Application.SetExeName(fixture.ExeName());
        SetDialogs(&dialogs);
    }

    // What the game saved since the last launch, the entry chosen, and a quiet disk.
    void Prepare(Kind kind)
    {
        Use();
        // The stand-in game the last launch started may not have ended yet,
        // and a launch under it is rightly refused: waited for, untimed. One
        // that ended before its start time could be read is no longer there.
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        const TStartedGame& last = form->StartedGame;
        while (last.Pid != 0 && last.StartTime != 0 && StartTimeOf(last.Pid) == last.StartTime &&
               std::chrono::steady_clock::now() < bound)
            ::usleep(1000);
        if (kind != Kind::Relaunch)
            fixture.SaveIntoSlots(kind == Kind::Launch ? 8 : 2);
        const bool lastIsOriginal = LastMod(OpenSettings()) == 0;
        const bool chooseOriginal = kind == Kind::Relaunch ? lastIsOriginal : !lastIsOriginal;
        // Selecting shows the entry; a double-click on it is the launch.
        form->ModList->SetItemIndex(chooseOriginal ? 0 : 1);
        QCoreApplication::processEvents();
        ::sync();
    }

    LaunchFixture fixture;
    // Nothing is scripted: a box never waits, and one shown is recorded, which
    // fails the run.
    AnsweringDialogs dialogs{[](const std::string&) {}};
    std::unique_ptr<TForm1> form;
};

// One program for each kind, made when first measured.
std::unique_ptr<LaunchProgram> Programs[3];

LaunchProgram& Program(Kind kind)
{
    std::unique_ptr<LaunchProgram>& program = Programs[static_cast<int>(kind)];
    if (!program)
        program = std::make_unique<LaunchProgram>();
    return *program;
}

void Measure(benchmark::State& state, Kind kind)
{
    LaunchProgram& program = Program(kind);
    for (auto _ : state) {
        state.PauseTiming();
        program.Prepare(kind);
        state.ResumeTiming();
        program.form->ModListDblClick();
    }
    if (!program.dialogs.Shown.empty())
        state.SkipWithError(("the launch showed: " + program.dialogs.Shown.front()).c_str());
}

void Launch(benchmark::State& state)
{
    Measure(state, Kind::Launch);
}

void Switch(benchmark::State& state)
{
    Measure(state, Kind::Switch);
}

void Relaunch(benchmark::State& state)
{
    Measure(state, Kind::Relaunch);
}

// `words` followed by each of `files` in `folder`.
std::vector<std::string> Command(std::vector<std::string> words, const std::string& folder,
                                 const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        words.push_back(folder + file);
    return words;
}

void Copy(benchmark::State& state)
{
    static const LaunchFixture copies;
    static int last = 0;
    const std::vector<std::string> slotNames = SaveSlotNames();
    const std::vector<std::string> scripts = {"main.scm", "script.img"};
    for (auto _ : state) {
        const int chosen = 1 - last;
        const std::string save = copies.SaveFolder();
        const std::string lastFolder = copies.EntryFolder(last);
        const std::string chosenFolder = copies.EntryFolder(chosen);
        std::vector<std::string> sync = Command({"sync", "--"}, lastFolder, slotNames);
        sync = Command(sync, save, slotNames);
        sync = Command(sync, copies.ScriptsFolder(), scripts);
        const std::vector<std::vector<std::string>> commands = {
            Command({"cp", "-t", lastFolder, "--"}, save, slotNames),
            Command({"cp", "-t", save, "--"}, chosenFolder, slotNames),
            Command({"cp", "-t", copies.ScriptsFolder(), "--"}, chosenFolder, scripts),
            sync,
        };
        for (const auto& command : commands)
            if (RunChild(command).exitCode != 0)
                state.SkipWithError(("failed: " + command.front()).c_str());
        last = chosen;
    }
}

} // namespace

BENCHMARK(Launch)->Name("launch")->Iterations(3)->Repetitions(15)->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(Switch)->Name("switch")->Iterations(3)->Repetitions(15)->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(Relaunch)
    ->Name("relaunch")
    ->Iterations(3)
    ->Repetitions(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Copy)->Name("copy")->Iterations(3)->Repetitions(15)->UseRealTime()->Unit(benchmark::kMillisecond);

bool LaunchOnce(const std::string& kind)
{
    const std::pair<const char*, Kind> kinds[] = {
        {"launch", Kind::Launch}, {"switch", Kind::Switch}, {"relaunch", Kind::Relaunch}};
    for (const auto& [name, value] : kinds) {
        if (kind != name)
            continue;
        // The first launch brings the fixture to where every later one starts.
        LaunchProgram& program = Program(value);
        for (int run = 0; run < 2; ++run) {
            program.Prepare(value);
            program.form->ModListDblClick();
        }
        return program.dialogs.Shown.empty();
    }
    return false;
}

void CloseLaunchPrograms()
{
    for (std::unique_ptr<LaunchProgram>& program : Programs)
        program.reset();
}
