/*
 * Turns the slot histories of one entry into display lines and carries out the actions chosen on
 * them. List reads the disk and keeps the result; BringBack resolves its numbers against that kept
 * result, so List has to run first. ShowFolder looks at the disk itself.
 */
#include "SavesWindow.h"

#include "Clock.h"
#include "Dialogs.h"
#include "FileTransfer.h"
#include "Files.h"
#include "OpenFolder.h"
#include "ProgramMessages.h"
#include "StrToInt.h"

namespace {

constexpr std::uint64_t KiB = 1024;

TSaveLine LineOf(const std::string& what, const FileStamp& stamp)
{
    if (!stamp.Exists)
        return {what, "no save", ""};
    // Rounded up, as file managers do, so that a save of a few bytes is not "0 KB".
    const std::uint64_t size = (stamp.Size + KiB - 1) / KiB;
    // Traced: 1 byte gives (1 + 1023) / 1024 = 1 KB, 1025 bytes give 2 KB, and an empty file still
    // gives 0 KB.
    return {what, LocalDateTime(stamp.Modified), IntToStr(static_cast<int>(size)) + " KB"};
}

} // namespace

TEntrySaves::TEntrySaves(const std::string& saveGameFolder, const std::string& saveFolder, bool installed)
    : saveGameFolder_(saveGameFolder),
      saveFolder_(saveFolder),
      installed_(installed)
{
}

std::vector<TSlotLines> TEntrySaves::List()
{
    listed_ = SlotHistories(saveGameFolder_, saveFolder_, installed_);
    std::vector<TSlotLines> lines;
    for (const TSlotHistory& history : listed_) {
        const std::string slot = "Slot " + IntToStr(history.Slot);
        TSlotLines slotLines{
            history.Slot, LineOf(installed_ ? slot + ": in the game now" : slot, history.CurrentStamp), {}};
        for (const FileStamp& stamp : history.VersionStamps)
            slotLines.Versions.push_back(LineOf("kept version", stamp));
        lines.push_back(slotLines);
    }
    return lines;
}

void TEntrySaves::BringBack(int n, int version) const
{
    // SlotHistories fills the slots from 1 upwards, so slot n sits at n - 1. Before the first List
    // the vector is empty and at() throws.
    const TSlotHistory& history = listed_.at(static_cast<std::size_t>(n - 1));
    BringBackVersion(saveGameFolder_, n, history.Versions.at(static_cast<std::size_t>(version)), saveFolder_,
                     installed_);
}

void TEntrySaves::ShowFolder(int n) const
{
    const std::string versions = SlotVersionsFolder(saveGameFolder_, n);
    const std::string folder = DirectoryExists(versions) ? versions : saveGameFolder_;
    OpenFolder(folder);
}
