#pragma once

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
enum class TSaveCheck { Whole, WrongSize, NoBlockTag, WrongChecksum, Layout };

// The game's clock: month, day (counted since the new game's start), hour,
// minute and day of the week, as the game keeps them.
struct TGameClock {
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int DayOfWeek = 0;
};

// The PC's local date and time when the game saved.
struct TSaveTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// The fields below Check are read only from a whole save.
struct TSaveGame {
    TSaveCheck Check = TSaveCheck::WrongSize;
    std::uint64_t Size = 0;
    // The title of the last mission passed, where it is printable ASCII.
    std::optional<std::string> Title;
    // The mission's key ("STAD_01"), where it is printable ASCII.
    std::optional<std::string> MissionKey;
    // The progress made, 0 to 100; absent where the stats hold no sensible one.
    std::optional<double> ProgressPercent;
    TGameClock Clock;
    // Milliseconds of play since the new game.
    std::uint32_t PlayTimeMs = 0;
    bool Cheated = false;
    // Absent where the save's date is not a valid one.
    std::optional<TSaveTime> Saved;

    bool Whole() const { return Check == TSaveCheck::Whole; }
};

// Reads a save from its bytes; any bytes at all give an answer.
TSaveGame ReadSaveGame(const std::string& bytes);

// Reads the save in file `path`, raising as ReadFileBytes does when it cannot
// be read.
TSaveGame ReadSaveGameFile(const std::string& path);
