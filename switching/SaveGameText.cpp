// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveGameText.h"

#include "ProgramMessages.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// "202,752".
std::string groupedDigits(std::uint64_t value)
{
    std::string digits = std::to_string(value);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string line;
    for (const std::string& part : parts)
        line += (line.empty() ? "" : ", ") + part;
    return line;
}

std::optional<std::string> nameOf(const SaveGame& save)
{
    return save.title ? save.title : save.missionKey;
}

// In whole percent, rounded down, so that 100% means all done.
std::string progressText(double percent)
{
    return textSaveProgress(static_cast<int>(std::floor(percent)));
}

std::string playTimeText(std::uint32_t playTimeMs)
{
    const std::uint32_t minutes = playTimeMs / 60000;
    return textPlayTime(std::to_string(minutes / 60) + ":" + twoDigits(static_cast<int>(minutes % 60)));
}

// What a whole save is, all but its date.
std::vector<std::string> gameParts(const SaveGame& save)
{
    std::vector<std::string> parts;
    if (const std::optional<std::string> name = nameOf(save))
        parts.push_back(*name);
    if (save.progressPercent)
        parts.push_back(progressText(*save.progressPercent));
    parts.push_back(
        textGameTime(save.clock.day, twoDigits(save.clock.hour) + ":" + twoDigits(save.clock.minute)));
    parts.push_back(playTimeText(save.playTimeMs));
    return parts;
}

} // namespace

std::string saveTimeText(const SaveTime& time)
{
    return std::to_string(time.year) + "-" + twoDigits(time.month) + "-" + twoDigits(time.day) + " " +
           twoDigits(time.hour) + ":" + twoDigits(time.minute);
}

std::string saveGameLine(const SaveGame& save)
{
    if (!save.whole())
        return textNotWholeSave(groupedDigits(save.size));
    std::vector<std::string> parts = gameParts(save);
    if (save.saved)
        parts.push_back(textSavedOn(saveTimeText(*save.saved)));
    return joined(parts);
}

std::string saveGameWhat(const SaveGame& save)
{
    return save.whole() ? joined(gameParts(save)) : translated(TextNotWholeSave);
}

std::string lastSaveLine(const SaveGame& save)
{
    std::vector<std::string> parts;
    if (const std::optional<std::string> name = nameOf(save))
        parts.push_back(*name);
    if (save.progressPercent)
        parts.push_back(progressText(*save.progressPercent));
    parts.push_back(playTimeText(save.playTimeMs));
    return textLastSave(joined(parts));
}

bool savedAfter(const SaveGame& save, const SaveGame& other)
{
    if (!save.whole() || !save.saved)
        return false;
    if (!other.whole() || !other.saved)
        return true;
    return *save.saved > *other.saved;
}

std::vector<std::size_t> newestFirst(const std::vector<SaveGame>& saves)
{
    std::vector<std::size_t> order(saves.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::size_t> dated;
    for (std::size_t k : order)
        if (saves[k].whole() && saves[k].saved)
            dated.push_back(k);
    std::vector<std::size_t> places = dated;
    std::stable_sort(dated.begin(), dated.end(),
                     [&](std::size_t a, std::size_t b) { return savedAfter(saves[a], saves[b]); });
    for (std::size_t k = 0; k < places.size(); ++k)
        order[places[k]] = dated[k];
    return order;
}

std::string slotHistoryLines(const std::vector<SlotHistory>& histories)
{
    std::string lines;
    for (const SlotHistory& history : histories) {
        if (!history.currentStamp.exists && history.versions.empty())
            continue;
        const std::string current = history.currentStamp.exists
                                        ? saveGameLine(readSaveGameFile(history.current))
                                        : translated(TextNoSave);
        lines += textSlotLine(history.slot, current) + "\n";
        std::vector<SaveGame> versions;
        for (const std::string& version : history.versions)
            versions.push_back(readSaveGameFile(version));
        for (std::size_t k : newestFirst(versions)) {
            const std::string line = saveGameLine(versions[k]);
            lines +=
                textVersionLine(k < history.ownVersions
                                    ? line
                                    : line + " (" + textKeptAside(keptAsideName(history.versions[k])) + ")") +
                "\n";
        }
    }
    return lines;
}
