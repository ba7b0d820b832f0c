// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveGameBytes.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t Size = 202752;
constexpr std::size_t Block0Size = 0x138;
constexpr std::size_t StatsSize = 1940;
// The size of each other block, and the bytes they are filled with, which
// hold no tag.
constexpr std::size_t OtherSize = 150;
constexpr char Filler = 'x';

void put(std::string& bytes, std::size_t at, const void* value, std::size_t size)
{
    std::memcpy(bytes.data() + at, value, size);
}

void putU16(std::string& bytes, std::size_t at, std::uint16_t value)
{
    const unsigned char le[] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
    put(bytes, at, le, sizeof le);
}

void putU32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    putU16(bytes, at, static_cast<std::uint16_t>(value));
    putU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

void putF32(std::string& bytes, std::size_t at, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    putU32(bytes, at, bits);
}

std::string block0(const SaveGameLayout& layout)
{
    std::string block(Block0Size, '\0');
    // The fields' places in the file, less the tag before them.
    constexpr std::size_t Tag = 5;
    put(block, 0x09 - Tag, layout.title.data(), std::min<std::size_t>(layout.title.size(), 99));
    put(block, 0x89 - Tag, layout.clock.data(), layout.clock.size());
    block[0x95 - Tag] = layout.cheated ? 1 : 0;
    putU32(block, 0x99 - Tag, layout.playTimeMs);
    for (std::size_t n = 0; n < layout.saved.size(); ++n)
        putU16(block, 0x123 - Tag + 2 * n, layout.saved[n]);
    return block;
}

std::string stats(const SaveGameLayout& layout)
{
    std::string block(StatsSize, '\0');
    putF32(block, 0, layout.progress);
    putF32(block, 4, layout.total);
    put(block, 0x544, layout.missionKey.data(), std::min<std::size_t>(layout.missionKey.size(), 7));
    return block;
}

} // namespace

std::string saveGameBytes(const SaveGameLayout& layout)
{
    std::string bytes;
    for (int n = 0; n < 28; ++n) {
        bytes += "BLOCK";
        if (n == 0)
            bytes += block0(layout);
        else if (n == 16)
            bytes += stats(layout);
        else
            bytes += std::string(n == 1 ? layout.scriptBlockSize : OtherSize, Filler);
    }
    const std::size_t end = bytes.size();
    bytes.resize(Size);
    if (layout.paddingRepeats)
        for (std::size_t at = end; at < Size; ++at)
            bytes[at] = bytes[at - end];
    setSaveChecksum(bytes);
    return bytes;
}

void setSaveChecksum(std::string& bytes)
{
    if (bytes.size() < 4)
        return;
    std::uint32_t sum = 0;
    for (std::size_t n = 0; n + 4 < bytes.size(); ++n)
        sum += static_cast<unsigned char>(bytes[n]);
    putU32(bytes, bytes.size() - 4, sum);
}
