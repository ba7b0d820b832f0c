// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

// What a save slot of the PC game (GTASAsf1.b ... GTASAsf8.b) holds, read
// from its bytes. A whole save is exactly SaveGameSize bytes, begins with the
// tag "BLOCK", and ends with a u32 (little endian, as everything in it) that
// is the sum of all the bytes before it. It holds 28 blocks, each the tag
// followed by its data, with no length: the first 28 tags are the blocks, the
// padding after the last one repeats earlier data. Block 0 is always 0x138
// bytes, so its fields lie at fixed places; the stats block (16) moves with
// the size of the script's block (1), so it is found by its tag.
inline constexpr std::uint32_t SaveGameSize = 202752;

// Why bytes are not a whole save: Layout where the checksum holds but the
// blocks are not those the game writes (fewer than 28 tags, block 0 or the
// stats block not of their size).
enum class SaveCheck { Whole, WrongSize, NoBlockTag, WrongChecksum, Layout };

// The game's clock: month, day (counted since the new game's start), hour,
// minute and day of the week, as the game keeps them.
struct GameClock {
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int dayOfWeek = 0;
};

// The PC's local date and time when the game saved, ordered by time.
struct SaveTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const SaveTime&) const = default;
};

// The fields below `check` are read only from a whole save.
struct SaveGame {
    SaveCheck check = SaveCheck::WrongSize;
    std::uint64_t size = 0;
    // The title of the last mission passed, where it is printable ASCII.
    std::optional<std::string> title;
    // The mission's key ("STAD_01"), where it is printable ASCII.
    std::optional<std::string> missionKey;
    // The progress made, 0 to 100; absent where the stats hold no sensible one.
    std::optional<double> progressPercent;
    GameClock clock;
    // Milliseconds of play since the new game.
    std::uint32_t playTimeMs = 0;
    bool cheated = false;
    // Absent where the save's date is not a valid one.
    std::optional<SaveTime> saved;

    bool whole() const { return check == SaveCheck::Whole; }
};

// Reads a save from its bytes; any bytes at all give an answer.
SaveGame readSaveGame(const std::string& bytes);

// Reads the save in file `path`, raising as readFileBytes does when it cannot
// be read.
SaveGame readSaveGameFile(const std::string& path);
