#include "FileTransfer.h"

#include "Dialogs.h"
#include "Files.h"
#include "ProgramMessages.h"
#include "StrToInt.h"
#include "TGTAMod.h"

std::string SaveSlotName(int n)
{
    return "GTASAsf" + IntToStr(n) + ".b";
}

bool CopyModFile(const std::string& source, const std::string& destination)
{
    return CopyModFiles({{source, destination}});
}

// Copied together, files into one folder cost one flush of it, not one each.
bool CopyModFiles(const std::vector<FileCopy>& copies)
{
    const std::vector<bool> copied = CopyFiles(copies);
    bool allCopied = true;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (!copied[i]) {
            ShowMessage(MsgCouldntCopyFile + copies[i].source);
            allCopied = false;
        }
    }
    return allCopied;
}

bool CopySaveGames(const std::string& fromFolder, const std::string& toFolder)
{
    std::vector<FileCopy> copies;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = SaveSlotName(n);
        if (FileExists(fromFolder + slot))
            copies.push_back({fromFolder + slot, toFolder + slot});
    }
    return CopyModFiles(copies);
}

void DeleteSaveGames(const std::string& saveFolder)
{
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = saveFolder + SaveSlotName(n);
        if (FileExists(slot))
            DeleteFile(slot);
    }
}

bool HoldsSlots(const std::string& folder)
{
    for (int n = 1; n <= SaveSlotCount; ++n)
        if (FileExists(folder + SaveSlotName(n)))
            return true;
    return false;
}

bool BackupLastModSaves(const std::string& saveFolder, const TGTAMod& mod)
{
    return CopySaveGames(saveFolder, mod.SaveGameFolder);
}

void RestoreModSaves(const TGTAMod& mod, const std::string& saveFolder)
{
    CopySaveGames(mod.SaveGameFolder, saveFolder);
}
