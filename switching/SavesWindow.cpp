#include "SavesWindow.h"

#include "Clock.h"
#include "Dialogs.h"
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
    return {what, LocalDateTime(stamp.Modified), IntToStr(static_cast<int>(size)) + " KB"};
}

} // namespace

std::vector<TSlotLines> SavesLines(const std::vector<TSlotHistory>& histories, bool installed)
{
    std::vector<TSlotLines> lines;
    for (const TSlotHistory& history : histories) {
        const std::string slot = "Slot " + IntToStr(history.Slot);
        TSlotLines slotLines{
            history.Slot, LineOf(installed ? slot + ": in the game now" : slot, history.CurrentStamp), {}};
        for (const FileStamp& stamp : history.VersionStamps)
            slotLines.Versions.push_back(LineOf("kept version", stamp));
        lines.push_back(slotLines);
    }
    return lines;
}

void ShowSlotFolder(const std::string& saveGameFolder, int n)
{
    const std::string versions = SlotVersionsFolder(saveGameFolder, n);
    const std::string folder = DirectoryExists(versions) ? versions : saveGameFolder;
    if (!OpenFolder(folder))
        ShowMessage(MsgFolderNotOpened(folder));
}
