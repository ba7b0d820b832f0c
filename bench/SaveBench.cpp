// SPDX-License-Identifier: GPL-3.0-or-later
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
const std::string& slot()
{
    static const TempFolder Folder;
    static const std::string Path = [] {
        SaveGameLayout layout;
        layout.paddingRepeats = true;
        return Folder.write("GTASAsf1.b", saveGameBytes(layout));
    }();
    return Path;
}

void readSlot(benchmark::State& state)
{
    bool whole = false;
    for (auto _ : state)
        whole = readSaveGameFile(slot()).whole();
    if (!whole)
        state.SkipWithError("the slot did not read as a whole save");
}

void readSlotBytes(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readFileBytes(slot()));
}

} // namespace

BENCHMARK(readSlot)
    ->Name("saveslot")
    ->Iterations(200)
    ->Repetitions(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(readSlotBytes)
    ->Name("slotbytes")
    ->Iterations(200)
    ->Repetitions(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
