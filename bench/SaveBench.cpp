// Reading a save slot, as the saves window and the command line read each
// slot and kept version: the reader on a whole 198 KB slot, against reading
// the same file's bytes into memory.

#include "SaveGameBytes.h"
#include "TempFolder.h"

#include "Files.h"
#include "SaveGame.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A slot as the game fills it, the padding repeating earlier blocks and
// their tags.
const std::string& Slot()
{
    static const TempFolder folder;
    static const std::string path = [] {
        SaveGameLayout layout;
        layout.PaddingRepeats = true;
        return folder.Write("GTASAsf1.b", SaveGameBytes(layout));
    }();
    return path;
}

void ReadSlot(benchmark::State& state)
{
    bool whole = false;
    for (auto _ : state)
        whole = ReadSaveGameFile(Slot()).Whole();
    if (!whole)
        state.SkipWithError("the slot did not read as a whole save");
}

void ReadSlotBytes(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFileBytes(Slot()));
}

} // namespace

BENCHMARK(ReadSlot)
    ->Name("saveslot")
    ->Iterations(200)
    ->Repetitions(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSlotBytes)
    ->Name("slotbytes")
    ->Iterations(200)
    ->Repetitions(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
