// SPDX-License-Identifier: GPL-3.0-or-later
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
    std::string title = "Dirt Track";
    // Month, day, hour, minute, day of the week.
    std::array<std::uint8_t, 5> clock = {5, 3, 14, 5, 2};
    bool cheated = false;
    std::uint32_t playTimeMs = (13 * 60 + 46) * 60000u;
    // A SYSTEMTIME: year, month, day of the week, day, hour, minute, second, ms.
    std::array<std::uint16_t, 8> saved = {2026, 12, 1, 21, 10, 15, 3, 250};
    float progress = 22.5f;
    float total = 187;
    std::string missionKey = "STAD_01";
    // The script's block (1), whose size a modded main.scm changes, moving
    // every later block.
    std::size_t scriptBlockSize = 1200;
    // The game fills the file after the last block with earlier data, tags
    // included; zeros otherwise.
    bool paddingRepeats = false;
};

// A whole save of those fields: the right size, 28 blocks, the checksum.
std::string saveGameBytes(const SaveGameLayout& layout = {});

// Puts the checksum of the bytes before the last four into those four.
void setSaveChecksum(std::string& bytes);
