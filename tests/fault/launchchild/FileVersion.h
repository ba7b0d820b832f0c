// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>

// The kill test's files: every version of a file is `size` bytes in blocks
// that each name the file's tag, the version's generation, the size and the
// block's place. A file cut short or holding parts of two versions is then
// told apart from every whole version.
inline constexpr std::size_t VersionBlock = 4096;

// The program the kill test launches: three entries, each with four slots and
// its two script files.
inline constexpr int KillEntries = 3;
inline constexpr int KillSlots = 4;
inline constexpr std::size_t SlotSize = 512 * 1024;
inline constexpr std::size_t ScriptSize = 2 * 1024 * 1024;
// The game has CLEO: each slot has its state file, written with the slot.
inline constexpr std::size_t CompanionSize = 16 * 1024;

inline std::string slotTag(int entry, int slot)
{
    return std::to_string(entry) + "/GTASAsf" + std::to_string(slot) + ".b";
}

inline std::string companionTag(int entry, int slot)
{
    return std::to_string(entry) + "/cs" + std::to_string(slot - 1) + ".sav";
}

inline std::string scriptTag(int entry, const std::string& file)
{
    return std::to_string(entry) + "/" + file;
}

struct FileVersion {
    std::string tag;
    int generation = 0;
    bool operator==(const FileVersion&) const = default;
};

inline std::string versionBytes(const FileVersion& version, std::size_t size)
{
    std::string bytes;
    bytes.reserve(size);
    for (std::size_t block = 0; bytes.size() < size; ++block) {
        const std::string head = version.tag + " " + std::to_string(version.generation) + " " +
                                 std::to_string(size) + " " + std::to_string(block) + "\n";
        const std::size_t end = std::min(size, bytes.size() + VersionBlock);
        bytes += head.substr(0, end - bytes.size());
        bytes.append(end - bytes.size(), static_cast<char>('a' + (block + version.generation) % 26));
    }
    return bytes;
}

// The whole version that `bytes` are; nullopt for anything else.
inline std::optional<FileVersion> versionOf(const std::string& bytes)
{
    std::istringstream head(bytes.substr(0, bytes.find('\n')));
    FileVersion version;
    std::size_t size = 0;
    if (!(head >> version.tag >> version.generation >> size) || size != bytes.size() ||
        versionBytes(version, size) != bytes)
        return std::nullopt;
    return version;
}
