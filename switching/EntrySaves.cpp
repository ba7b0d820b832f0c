#include "EntrySaves.h"

#include "Clock.h"
#include "FileTransfer.h"
#include "Files.h"
#include "OpenFolder.h"
#include "ProgramMessages.h"
#include "Progress.h"
#include "Prompts.h"
#include "SettingsInteger.h"
#include "Text.h"

namespace {

SaveLine lineOf(const std::string& what, const FileStamp& stamp)
{
    if (!stamp.exists)
        return {what, "no save", ""};
    return {what, localDateTime(stamp.modified), sizeText(stamp.size)};
}

// A slot of the entry installed is the game's own: its copy is "in the game
// now", or there is "no save in the game".
SaveLine currentLineOf(const std::string& slot, const FileStamp& stamp, bool installed)
{
    if (!installed)
        return lineOf(slot, stamp);
    if (!stamp.exists)
        return {slot, "no save in the game", ""};
    return lineOf(slot + ": in the game now", stamp);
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
        SlotLines slotLines{history.slot, currentLineOf(slot, history.currentStamp, installed_), {}};
        for (const FileStamp& stamp : history.versionStamps)
            slotLines.versions.push_back(lineOf("kept version", stamp));
        lines.push_back(slotLines);
    }
    return lines;
}

void EntrySaves::bringBack(int n, int version) const
{
    const SlotHistory& history = listed_.at(static_cast<std::size_t>(n - 1));
    const ProgressStep step(msgProgressBringBack(n));
    bringBackVersion(saveGameFolder_, n, history.versions.at(static_cast<std::size_t>(version)), saveFolder_,
                     installed_);
}

void EntrySaves::showFolder(int n) const
{
    const std::string versions = slotVersionsFolder(saveGameFolder_, n);
    const std::string folder = isFolder(versions) ? versions : saveGameFolder_;
    openFolder(folder);
}
