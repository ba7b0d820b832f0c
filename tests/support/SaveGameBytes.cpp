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

void Put(std::string& bytes, std::size_t at, const void* value, std::size_t size)
{
    std::memcpy(bytes.data() + at, value, size);
}

void PutU16(std::string& bytes, std::size_t at, std::uint16_t value)
{
    const unsigned char le[] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
    Put(bytes, at, le, sizeof le);
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    PutU16(bytes, at, static_cast<std::uint16_t>(value));
    PutU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

void PutF32(std::string& bytes, std::size_t at, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(bytes, at, bits);
}

std::string Block0(const SaveGameLayout& layout)
{
    std::string block(Block0Size, '\0');
    // The fields' places in the file, less the tag before them.
    constexpr std::size_t Tag = 5;
    Put(block, 0x09 - Tag, layout.Title.data(), std::min<std::size_t>(layout.Title.size(), 99));
    Put(block, 0x89 - Tag, layout.Clock.data(), layout.Clock.size());
    block[0x95 - Tag] = layout.Cheated ? 1 : 0;
    PutU32(block, 0x99 - Tag, layout.PlayTimeMs);
    for (std::size_t n = 0; n < layout.Saved.size(); ++n)
        PutU16(block, 0x123 - Tag + 2 * n, layout.Saved[n]);
    return block;
}

std::string Stats(const SaveGameLayout& layout)
{
    std::string block(StatsSize, '\0');
    PutF32(block, 0, layout.Progress);
    PutF32(block, 4, layout.Total);
    Put(block, 0x544, layout.MissionKey.data(), std::min<std::size_t>(layout.MissionKey.size(), 7));
    return block;
}

} // namespace

std::string SaveGameBytes(const SaveGameLayout& layout)
{
    std::string bytes;
    for (int n = 0; n < 28; ++n) {
        bytes += "BLOCK";
        if (n == 0)
            bytes += Block0(layout);
        else if (n == 16)
            bytes += Stats(layout);
        else
            bytes += std::string(n == 1 ? layout.ScriptBlockSize : OtherSize, Filler);
    }
    const std::size_t end = bytes.size();
    bytes.resize(Size);
    if (layout.PaddingRepeats)
        for (std::size_t at = end; at < Size; ++at)
            bytes[at] = bytes[at - end];
    SetSaveChecksum(bytes);
    return bytes;
}

void SetSaveChecksum(std::string& bytes)
{
    if (bytes.size() < 4)
        return;
    std::uint32_t sum = 0;
    for (std::size_t n = 0; n + 4 < bytes.size(); ++n)
        sum += static_cast<unsigned char>(bytes[n]);
    PutU32(bytes, bytes.size() - 4, sum);
}
