#include "FileTransfer.h"

#include "Dialogs.h"
#include "Files.h"
#include "Messages.h"
#include "ProgramMessages.h"
#include "StrToInt.h"
#include "TGTAMod.h"

#include <algorithm>

std::string SaveSlotName(int n)
{
    return "GTASAsf" + IntToStr(n) + ".b";
}

// Copied together, files into one folder cost one flush of it, not one each.
bool CopyFilesReporting(const std::vector<FileCopy>& copies, AfterFailedCopy after)
{
    const std::vector<int> errors = CopyFiles(copies, after);
    bool allCopied = errors.size() == copies.size();
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (errors[i] != 0) {
            ShowMessage(WithReason(MsgCouldntCopyFile + copies[i].source, errors[i]));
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

bool MoveSaveGames(const std::string& fromFolder, const std::string& toFolder)
{
    const std::vector<FileCopy> present = SaveGameCopies(fromFolder, toFolder);
    const std::vector<MoveResult> moved = MoveFiles(present);
    std::vector<FileCopy> copies;
    bool allSafe = true;
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (moved[i].outcome == MoveOutcome::NotMoved) {
            copies.push_back(present[i]);
        } else if (moved[i].outcome == MoveOutcome::Unflushed) {
            ShowMessage(WithReason(MsgCouldntCopyFile + present[i].source, moved[i].error));
            allSafe = false;
        }
    }
    return CopyFilesReporting(copies) && allSafe;
}

bool CanMoveSaveGames(const std::string& fromFolder, const std::string& toFolder)
{
    const std::vector<FileCopy> present = SaveGameCopies(fromFolder, toFolder);
    return !present.empty() && std::all_of(present.begin(), present.end(), CanMoveFile);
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
