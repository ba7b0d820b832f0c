// SPDX-License-Identifier: GPL-3.0-or-later
// The save reader and its one-line summary, on synthetic slots laid out as
// the game lays them out.

#include "SaveGame.h"
#include "SaveGameBytes.h"
#include "SaveGameText.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SaveCase {
    const char* name;
    std::function<std::string()> bytes;
    SaveCheck check;
    std::string line;
    std::optional<std::string> title = std::nullopt;
    std::optional<std::string> missionKey = std::nullopt;
    bool cheated = false;
};

void PrintTo(const SaveCase& row, std::ostream* os)
{
    *os << row.name;
}

std::string whole(const SaveGameLayout& layout = {})
{
    return saveGameBytes(layout);
}

// A whole save with one change to its bytes, its checksum made right again
// when `rechecked`.
std::string changed(const std::function<void(std::string&)>& change, bool rechecked)
{
    std::string bytes = saveGameBytes();
    change(bytes);
    if (rechecked)
        setSaveChecksum(bytes);
    return bytes;
}

const std::string WholeLine = "Dirt Track, 12%, day 3 14:05, played 13:46, saved 2026-12-21 10:15";

const SaveCase Cases[] = {
    {"Whole", [] { return whole(); }, SaveCheck::Whole, WholeLine, "Dirt Track", "STAD_01"},
    {"OneByteShort", [] { return changed([](std::string& b) { b.pop_back(); }, false); },
     SaveCheck::WrongSize, "not a whole save (202,751 bytes)"},
    {"Empty", [] { return std::string(); }, SaveCheck::WrongSize, "not a whole save (0 bytes)"},
    {"ZeroFilled", [] { return std::string(SaveGameSize, '\0'); }, SaveCheck::NoBlockTag,
     "not a whole save (202,752 bytes)"},
    {"WrongChecksum", [] { return changed([](std::string& b) { b[5000] ^= 1; }, false); },
     SaveCheck::WrongChecksum, "not a whole save (202,752 bytes)"},
    // A tag lost, the checksum right: 27 blocks.
    {"ABlockTagMissing",
     [] { return changed([](std::string& b) { b[b.find("BLOCK", 2000) + 4] = 'X'; }, true); },
     SaveCheck::Layout, "not a whole save (202,752 bytes)"},
    {"TagsInThePadding",
     [] {
         SaveGameLayout layout;
         layout.paddingRepeats = true;
         return whole(layout);
     },
     SaveCheck::Whole, WholeLine, "Dirt Track", "STAD_01"},
    {"AMovedStatsBlock",
     [] {
         SaveGameLayout layout;
         layout.scriptBlockSize = 40000;
         layout.progress = 94;
         layout.missionKey = "RYDER_3";
         layout.cheated = true;
         layout.paddingRepeats = true;
         return whole(layout);
     },
     SaveCheck::Whole, "Dirt Track, 50%, day 3 14:05, played 13:46, saved 2026-12-21 10:15", "Dirt Track",
     "RYDER_3", true},
    // The game's own 8-bit text: shown by the mission's key instead.
    {"ANameWithNonAsciiBytes",
     [] {
         SaveGameLayout layout;
         layout.title = "Caf\xE9 Society";
         return whole(layout);
     },
     SaveCheck::Whole, "STAD_01, 12%, day 3 14:05, played 13:46, saved 2026-12-21 10:15", std::nullopt,
     "STAD_01"},
    // Block 0 has a fixed size: a tag's text in the name is no tag.
    {"ANameHoldingTheTagText",
     [] {
         SaveGameLayout layout;
         layout.title = "BLOCK Party";
         return whole(layout);
     },
     SaveCheck::Whole, "BLOCK Party, 12%, day 3 14:05, played 13:46, saved 2026-12-21 10:15", "BLOCK Party",
     "STAD_01"},
    // Early in a new game: the unmodded game's 187.
    {"ATotalOfZero",
     [] {
         SaveGameLayout layout;
         layout.total = 0;
         return whole(layout);
     },
     SaveCheck::Whole, WholeLine, "Dirt Track", "STAD_01"},
    {"AnInvalidSaveDate",
     [] {
         SaveGameLayout layout;
         layout.saved = {2026, 2, 1, 30, 10, 15, 3, 250};
         layout.playTimeMs = 5 * 60000 + 59999;
         return whole(layout);
     },
     SaveCheck::Whole, "Dirt Track, 12%, day 3 14:05, played 0:05", "Dirt Track", "STAD_01"},
};

class SaveRead : public ::testing::TestWithParam<SaveCase> { };

TEST_P(SaveRead, GivesItsFieldsAndItsLine)
{
    const SaveCase& row = GetParam();
    const SaveGame save = readSaveGame(row.bytes());
    EXPECT_EQ(save.check, row.check);
    EXPECT_EQ(save.title, row.title);
    EXPECT_EQ(save.missionKey, row.missionKey);
    EXPECT_EQ(save.cheated, row.cheated);
    EXPECT_EQ(saveGameLine(save), row.line);
}

INSTANTIATE_TEST_SUITE_P(, SaveRead, ::testing::ValuesIn(Cases),
                         [](const auto& row) { return std::string(row.param.name); });

// A save the game made on that day of December 2026 at 10:00, or, for day
// 0, a file that is not a whole save.
SaveGame savedOnDay(int day)
{
    if (day == 0)
        return readSaveGame("torn");
    SaveGameLayout layout;
    layout.saved = {2026, 12, 0, static_cast<std::uint16_t>(day), 10, 0, 0, 0};
    return readSaveGame(saveGameBytes(layout));
}

struct OrderCase {
    const char* name;
    // The day each version was saved on, in the order they were kept, newest first.
    std::vector<int> days;
    std::vector<std::size_t> listed;
};

void PrintTo(const OrderCase& row, std::ostream* os)
{
    *os << row.name;
}

class VersionsListed : public ::testing::TestWithParam<OrderCase> { };

TEST_P(VersionsListed, NewestFirstByTheDateInsideThem)
{
    std::vector<SaveGame> saves;
    for (int day : GetParam().days)
        saves.push_back(savedOnDay(day));
    EXPECT_EQ(newestFirst(saves), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(, VersionsListed,
                         ::testing::Values(OrderCase{"InTheOrderKept", {5, 4, 3}, {0, 1, 2}},
                                           OrderCase{"KeptOutOfOrder", {3, 5, 4}, {1, 2, 0}},
                                           OrderCase{"TheSameDateInTheOrderKept", {4, 6, 4}, {1, 0, 2}},
                                           OrderCase{"ATornOneInItsPlace", {3, 0, 5}, {2, 1, 0}},
                                           OrderCase{"NoneDated", {0, 0}, {0, 1}}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
