// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveGame.h"

#include "Files.h"

#include <bit>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Tag = "BLOCK";
constexpr std::size_t Blocks = 28;
constexpr std::size_t Block0Size = 0x138;
constexpr std::size_t StatsBlock = 16;
constexpr std::size_t StatsSize = 1940;

// Block 0's fields, at their places in the file.
constexpr std::size_t TitleAt = 0x09;
constexpr std::size_t TitleSize = 100;
constexpr std::size_t ClockAt = 0x89;
constexpr std::size_t CheatedAt = 0x95;
constexpr std::size_t PlayTimeAt = 0x99;
constexpr std::size_t SavedAt = 0x123;
// The stats block's, from the start of its data.
constexpr std::size_t MissionKeyAt = 0x544;
constexpr std::size_t MissionKeySize = 8;
// The total of the unmodded game, which a new game holds as 0 at first.
constexpr float UnmoddedTotal = 187;

std::uint32_t u8(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t u16(std::string_view bytes, std::size_t at)
{
    return u8(bytes, at) | u8(bytes, at + 1) << 8;
}

std::uint32_t u32(std::string_view bytes, std::size_t at)
{
    return u16(bytes, at) | u16(bytes, at + 2) << 16;
}

float f32(std::string_view bytes, std::size_t at)
{
    return std::bit_cast<float>(u32(bytes, at));
}

// The text up to its terminating zero within `size` bytes, where every byte
// before it is printable ASCII and there is one at least.
std::optional<std::string> asciiText(std::string_view bytes, std::size_t at, std::size_t size)
{
    const std::string_view field = bytes.substr(at, size);
    const std::size_t end = field.find('\0');
    if (end == std::string_view::npos || end == 0)
        return std::nullopt;
    for (const char c : field.substr(0, end))
        if (c < 0x20 || c > 0x7E)
            return std::nullopt;
    return std::string(field.substr(0, end));
}

// The places of the first 28 tags, block 0 being of its fixed size; fewer
// where the file has fewer.
std::vector<std::size_t> blockTags(std::string_view bytes)
{
    std::vector<std::size_t> tags = {0};
    const std::size_t second = Tag.size() + Block0Size;
    if (bytes.substr(second, Tag.size()) != Tag)
        return tags;
    tags.push_back(second);
    while (tags.size() < Blocks) {
        const std::size_t next = bytes.find(Tag, tags.back() + Tag.size());
        if (next == std::string_view::npos)
            break;
        tags.push_back(next);
    }
    return tags;
}

bool leapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : Days[month - 1];
}

// A Windows SYSTEMTIME: year, month, day of the week, day, hour, minute,
// second, milliseconds; absent where any is out of its range.
std::optional<SaveTime> systemTime(std::string_view bytes, std::size_t at)
{
    std::uint32_t field[8];
    for (std::size_t n = 0; n < 8; ++n)
        field[n] = u16(bytes, at + 2 * n);
    const auto [year, month, dayOfWeek, day, hour, minute, second, ms] = field;
    if (year < 1601 || year > 30827 || month < 1 || month > 12 || dayOfWeek > 6 || day < 1 || hour > 23 ||
        minute > 59 || second > 59 || ms > 999)
        return std::nullopt;
    SaveTime time{static_cast<int>(year), static_cast<int>(month),  static_cast<int>(day),
                  static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second)};
    if (time.day > daysInMonth(time.year, time.month))
        return std::nullopt;
    return time;
}

std::optional<double> progressPercent(std::string_view stats)
{
    const float made = f32(stats, 0);
    float total = f32(stats, 4);
    if (total == 0)
        total = UnmoddedTotal;
    if (!std::isfinite(made) || !std::isfinite(total) || total < 0 || made < 0 || made > total)
        return std::nullopt;
    return 100.0 * made / total;
}

} // namespace

SaveGame readSaveGame(const std::string& file)
{
    const std::string_view bytes = file;
    SaveGame save;
    save.size = bytes.size();
    if (bytes.size() != SaveGameSize)
        return save;
    save.check = SaveCheck::NoBlockTag;
    if (!bytes.starts_with(Tag))
        return save;
    save.check = SaveCheck::WrongChecksum;
    std::uint32_t sum = 0;
    for (const char c : bytes.substr(0, bytes.size() - 4))
        sum += static_cast<unsigned char>(c);
    if (sum != u32(bytes, bytes.size() - 4))
        return save;
    save.check = SaveCheck::Layout;
    const std::vector<std::size_t> tags = blockTags(bytes);
    if (tags.size() < Blocks || tags[StatsBlock + 1] - tags[StatsBlock] != Tag.size() + StatsSize)
        return save;
    save.check = SaveCheck::Whole;

    save.title = asciiText(bytes, TitleAt, TitleSize);
    save.clock = {static_cast<int>(u8(bytes, ClockAt)), static_cast<int>(u8(bytes, ClockAt + 1)),
                  static_cast<int>(u8(bytes, ClockAt + 2)), static_cast<int>(u8(bytes, ClockAt + 3)),
                  static_cast<int>(u8(bytes, ClockAt + 4))};
    save.cheated = u8(bytes, CheatedAt) != 0;
    save.playTimeMs = u32(bytes, PlayTimeAt);
    save.saved = systemTime(bytes, SavedAt);
    const std::string_view stats = bytes.substr(tags[StatsBlock] + Tag.size(), StatsSize);
    save.missionKey = asciiText(stats, MissionKeyAt, MissionKeySize);
    save.progressPercent = progressPercent(stats);
    return save;
}

SaveGame readSaveGameFile(const std::string& path)
{
    return readSaveGame(readFileBytes(path));
}
