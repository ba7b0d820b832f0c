#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The fields of a synthetic save slot of the PC game, laid out as the game
// lays them out, for tests that need saves. Plain C++, so that the fuzz build
// makes its seeds with it too.
struct SaveGameLayout {
    // The bytes at the save name's place, a zero after them.
    std::string Title = "Dirt Track";
    // Month, day, hour, minute, day of the week.
    std::array<std::uint8_t, 5> Clock = {5, 3, 14, 5, 2};
    bool Cheated = false;
    std::uint32_t PlayTimeMs = (13 * 60 + 46) * 60000u;
    // A SYSTEMTIME: year, month, day of the week, day, hour, minute, second, ms.
    std::array<std::uint16_t, 8> Saved = {2026, 12, 1, 21, 10, 15, 3, 250};
    float Progress = 22.5f;
    float Total = 187;
    std::string MissionKey = "STAD_01";
    // The script's block (1), whose size a modded main.scm changes, moving
    // every later block.
    std::size_t ScriptBlockSize = 1200;
    // The game fills the file after the last block with earlier data, tags
    // included; zeros otherwise.
    bool PaddingRepeats = false;
};

// A whole save of those fields: the right size, 28 blocks, the checksum.
std::string SaveGameBytes(const SaveGameLayout& layout = {});

// Puts the checksum of the bytes before the last four into those four.
void SetSaveChecksum(std::string& bytes);
