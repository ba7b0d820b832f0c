#include "SaveGameText.h"

#include "ProgramMessages.h"

#include <cmath>
#include <vector>

namespace {

// "202,752".
std::string GroupedDigits(std::uint64_t value)
{
    std::string digits = std::to_string(value);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

std::string TwoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string line;
    for (const std::string& part : parts)
        line += (line.empty() ? "" : ", ") + part;
    return line;
}

} // namespace

std::string SaveTimeText(const TSaveTime& time)
{
    return std::to_string(time.Year) + "-" + TwoDigits(time.Month) + "-" + TwoDigits(time.Day) + " " +
           TwoDigits(time.Hour) + ":" + TwoDigits(time.Minute);
}

std::string SaveGameLine(const TSaveGame& save)
{
    if (!save.Whole())
        return TextNotWholeSave(GroupedDigits(save.Size));
    std::vector<std::string> parts;
    if (save.Title)
        parts.push_back(*save.Title);
    else if (save.MissionKey)
        parts.push_back(*save.MissionKey);
    if (save.ProgressPercent)
        parts.push_back(TextSaveProgress(static_cast<int>(std::floor(*save.ProgressPercent))));
    parts.push_back(
        TextGameTime(save.Clock.Day, TwoDigits(save.Clock.Hour) + ":" + TwoDigits(save.Clock.Minute)));
    const std::uint32_t minutes = save.PlayTimeMs / 60000;
    parts.push_back(
        TextPlayTime(std::to_string(minutes / 60) + ":" + TwoDigits(static_cast<int>(minutes % 60))));
    if (save.Saved)
        parts.push_back(TextSavedOn(SaveTimeText(*save.Saved)));
    return Joined(parts);
}

std::string SlotHistoryLines(const std::vector<TSlotHistory>& histories)
{
    std::string lines;
    for (const TSlotHistory& history : histories) {
        if (!history.CurrentStamp.Exists && history.Versions.empty())
            continue;
        const std::string current =
            history.CurrentStamp.Exists ? SaveGameLine(ReadSaveGameFile(history.Current)) : TextNoSave;
        lines += TextSlotLine(history.Slot, current) + "\n";
        for (const std::string& version : history.Versions)
            lines += TextVersionLine(SaveGameLine(ReadSaveGameFile(version))) + "\n";
    }
    return lines;
}
