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

// Copied together, files into one folder cost one flush of it, not one each.
bool CopyFilesReporting(const std::vector<FileCopy>& copies, AfterFailedCopy after)
{
    const std::vector<bool> copied = CopyFiles(copies, after);
    bool allCopied = copied.size() == copies.size();
    for (std::size_t i = 0; i < copied.size(); ++i) {
        if (!copied[i]) {
            ShowMessage(MsgCouldntCopyFile + copies[i].source);
            allCopied = false;
        }
    }
    return allCopied;
}

std::vector<FileCopy> SaveGameCopies(const std::string& fromFolder, const std::string& toFolder)
{
    std::vector<FileCopy> copies;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = SaveSlotName(n);
        if (FileExists(fromFolder + slot))
            copies.push_back({fromFolder + slot, toFolder + slot});
    }
    return copies;
}

bool CopySaveGames(const std::string& fromFolder, const std::string& toFolder)
{
    return CopyFilesReporting(SaveGameCopies(fromFolder, toFolder));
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

void RestoreModSaves(const TGTAMod& mod, const std::string& saveFolder)
{
    CopySaveGames(mod.SaveGameFolder, saveFolder);
}
