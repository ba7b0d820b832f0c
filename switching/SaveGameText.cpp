#include "SaveGameText.h"

#include "ProgramMessages.h"

#include <cmath>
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
    std::vector<std::string> parts;
    if (save.title)
        parts.push_back(*save.title);
    else if (save.missionKey)
        parts.push_back(*save.missionKey);
    if (save.progressPercent)
        parts.push_back(textSaveProgress(static_cast<int>(std::floor(*save.progressPercent))));
    parts.push_back(
        textGameTime(save.clock.day, twoDigits(save.clock.hour) + ":" + twoDigits(save.clock.minute)));
    const std::uint32_t minutes = save.playTimeMs / 60000;
    parts.push_back(
        textPlayTime(std::to_string(minutes / 60) + ":" + twoDigits(static_cast<int>(minutes % 60))));
    if (save.saved)
        parts.push_back(textSavedOn(saveTimeText(*save.saved)));
    return joined(parts);
}

std::string slotHistoryLines(const std::vector<SlotHistory>& histories)
{
    std::string lines;
    for (const SlotHistory& history : histories) {
        if (!history.currentStamp.exists && history.versions.empty())
            continue;
        const std::string current =
            history.currentStamp.exists ? saveGameLine(readSaveGameFile(history.current)) : TextNoSave;
        lines += textSlotLine(history.slot, current) + "\n";
        for (const std::string& version : history.versions)
            lines += textVersionLine(saveGameLine(readSaveGameFile(version))) + "\n";
    }
    return lines;
}
