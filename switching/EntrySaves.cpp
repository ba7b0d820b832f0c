#include "EntrySaves.h"

#include "Clock.h"
#include "FileTransfer.h"
#include "Files.h"
#include "OpenFolder.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "SettingsInteger.h"

namespace {

constexpr std::uint64_t KiB = 1024;

SaveLine lineOf(const std::string& what, const FileStamp& stamp)
{
    if (!stamp.exists)
        return {what, translated(TextNoSaveInSlot), ""};
    // Rounded up, as file managers do, so that a save of a few bytes is not "0 KB".
    const std::uint64_t size = (stamp.size + KiB - 1) / KiB;
    return {what, localDateTime(stamp.modified), intToStr(static_cast<int>(size)) + " KB"};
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
        const std::string slot = installed_ ? textSlotInGame(history.slot) : textSlot(history.slot);
        SlotLines slotLines{history.slot, lineOf(slot, history.currentStamp), {}};
        for (const FileStamp& stamp : history.versionStamps)
            slotLines.versions.push_back(lineOf(translated(TextKeptVersion), stamp));
        lines.push_back(slotLines);
    }
    return lines;
}

void EntrySaves::bringBack(int n, int version) const
{
    const SlotHistory& history = listed_.at(static_cast<std::size_t>(n - 1));
    bringBackVersion(saveGameFolder_, n, history.versions.at(static_cast<std::size_t>(version)), saveFolder_,
                     installed_);
}

void EntrySaves::showFolder(int n) const
{
    const std::string versions = slotVersionsFolder(saveGameFolder_, n);
    const std::string folder = isFolder(versions) ? versions : saveGameFolder_;
    openFolder(folder);
}
