#include "EntrySaves.h"

#include "Clock.h"
#include "FileTransfer.h"
#include "Files.h"
#include "OpenFolder.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "SaveGame.h"
#include "SaveGameText.h"
#include "SettingsInteger.h"

#include <tuple>

namespace {

constexpr std::uint64_t KiB = 1024;

SaveLine lineOf(const std::string& what, const FileStamp& stamp)
{
    if (!stamp.exists)
        return {what, "no save", ""};
    // Rounded up, as file managers do, so that a save of a few bytes is not "0 KB".
    const std::uint64_t size = (stamp.size + KiB - 1) / KiB;
    return {what, localDateTime(stamp.modified), intToStr(static_cast<int>(size)) + " KB"};
}

// Whether save `one` was made before save `other`: by the date inside both
// where both have one and they differ, else by the play time.
bool madeBefore(const SaveGame& one, const SaveGame& other)
{
    if (one.saved && other.saved) {
        const auto key = [](const SaveTime& t) {
            return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second);
        };
        if (key(*one.saved) != key(*other.saved))
            return key(*one.saved) < key(*other.saved);
    }
    return one.playTimeMs < other.playTimeMs;
}

// Why bringing back `version` over `current` ("" for no copy) deserves a
// question, "" when it does not.
std::string bringBackDoubt(int n, const std::string& version, const std::string& current)
{
    const SaveGame chosen = readSaveGameFile(version);
    if (!chosen.whole())
        return msgBringBackNotWhole(n, saveGameLine(chosen));
    if (current.empty() || !isRegularFile(current))
        return {};
    const SaveGame replaced = readSaveGameFile(current);
    if (replaced.whole() && madeBefore(chosen, replaced))
        return msgBringBackOlder(n, saveGameLine(chosen), saveGameLine(replaced));
    return {};
}

} // namespace

EntrySaves::EntrySaves(const std::string& saveGameFolder, const std::string& saveFolder, bool installed)
    : saveGameFolder_(saveGameFolder),
      saveFolder_(saveFolder),
      installed_(installed)
{
}

std::vector<SlotLines> EntrySaves::list()
{
    listed_ = slotHistories(saveGameFolder_, saveFolder_, installed_);
    std::vector<SlotLines> lines;
    for (const SlotHistory& history : listed_) {
        const std::string slot = "Slot " + intToStr(history.slot);
        SlotLines slotLines{
            history.slot, lineOf(installed_ ? slot + ": in the game now" : slot, history.currentStamp), {}};
        for (const FileStamp& stamp : history.versionStamps)
            slotLines.versions.push_back(lineOf("kept version", stamp));
        lines.push_back(slotLines);
    }
    return lines;
}

void EntrySaves::bringBack(int n, int version) const
{
    const SlotHistory& history = listed_.at(static_cast<std::size_t>(n - 1));
    const std::string& chosen = history.versions.at(static_cast<std::size_t>(version));
    if (const std::string doubt = bringBackDoubt(n, chosen, history.current);
        !doubt.empty() && !confirm(doubt))
        return;
    bringBackVersion(saveGameFolder_, n, chosen, saveFolder_, installed_);
}

void EntrySaves::showFolder(int n) const
{
    const std::string versions = slotVersionsFolder(saveGameFolder_, n);
    const std::string folder = isFolder(versions) ? versions : saveGameFolder_;
    openFolder(folder);
}
