// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a catalogue of 50 entries into the main window's list, against
// reading the bytes of the same 50 screenshot files into memory. The bytes
// read are kept until all 50 are in, as a catalogue keeps its pictures: memory
// that a program holds has to be brought in, and reading every file into the
// one buffer that the last file freed would leave that out.

#include "CatalogueFixture.h"

#include "CatalogueLoading.h"
#include "IniFile.h"
#include "ListBox.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr int Entries = 50;

const CatalogueFixture& catalogue()
{
    static const CatalogueFixture Fixture(Entries);
    return Fixture;
}

void loadCatalogue(benchmark::State& state)
{
    Catalogue entries;
    ListBox list(nullptr);
    const IniFile settings(catalogue().settingsPath());
    for (auto _ : state) {
        loadCatalogue(settings, entries);
        list.setEntries(entries.names());
    }
    if (list.count() != Entries)
        state.SkipWithError("the catalogue did not load all its entries");
}

void readPictures(benchmark::State& state)
{
    // Each file goes through a small buffer into a text reserved to its size,
    // the quickest plain way found here to have a file's bytes in memory.
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        std::vector<std::string> pictures;
        for (const std::string& path : catalogue().picturePaths()) {
            std::ifstream in(path, std::ios::binary);
            std::string& bytes = pictures.emplace_back();
            bytes.reserve(std::filesystem::file_size(path));
            while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
                bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        }
        benchmark::DoNotOptimize(pictures.data());
    }
}

} // namespace

BENCHMARK(loadCatalogue)
    ->Name("catalogue")
    ->Iterations(10)
    ->Repetitions(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(readPictures)
    ->Name("read")
    ->Iterations(10)
    ->Repetitions(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
