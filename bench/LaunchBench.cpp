// The file work of one launch through the main window's double-click handler,
// against coreutils' cp of the same files followed by sync on each copy.
// Both alternate between the two entries, so every run moves the same files:
// the save folder's slots into the entry launched last, the chosen entry's
// slots into the save folder, and its two script files into the game's.

#include "Application.h"
#include "ChildProcess.h"
#include "IniFile.h"
#include "LaunchFixture.h"
#include "ListBox.h"
#include "RecordingDialogs.h"
#include "Settings.h"
#include "principal.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

// The main window over the launch fixture, activated as at start-up.
class LaunchProgram {
public:
    LaunchProgram()
    {
        Application = TApplication();
        Application.SetExeName(fixture.ExeName());
        SetDialogs(&dialogs);
        form = std::make_unique<TForm1>();
        form->Show();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (form->Caption() != FormCaption && std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (form->ModList->Count() != 2)
            throw std::runtime_error("the launch fixture's catalogue did not load");
    }

    LaunchFixture fixture;
    RecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

void Launch(benchmark::State& state)
{
    static LaunchProgram program;
    for (auto _ : state) {
        state.PauseTiming();
        // Selecting shows the entry; a double-click on it is the launch.
        const bool lastIsOriginal =
            OpenSettings().ReadString(SectionDescription, KeyLastMod, DefaultLastMod) == "0";
        program.form->ModList->SetItemIndex(lastIsOriginal ? 1 : 0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        program.form->ModListDblClick();
    }
    if (!program.dialogs.Shown.empty())
        state.SkipWithError(("the launch showed: " + program.dialogs.Shown.front()).c_str());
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
BENCHMARK(Copy)->Name("copy")->Iterations(3)->Repetitions(15)->UseRealTime()->Unit(benchmark::kMillisecond);
