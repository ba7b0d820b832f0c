/*
 * Copies, moves, deletes and restores the game's save slots, and shows the user which copies
 * failed. SaveGameCopies plans the work as a list of sources, destinations and version names
 * without copying anything; CopyFiles or MoveFiles carries it out, and PruneKeptVersions then
 * trims the versions it left. Pruning has to come last, because a refused move still needs those
 * versions to put back what it replaced.
 */
#include "FileTransfer.h"

#include "Dialogs.h"
#include "Files.h"
#include "Folders.h"
#include "Messages.h"
#include "ProgramMessages.h"
#include "SlotVersions.h"
#include "StrToInt.h"
#include "TGTAMod.h"

#include <algorithm>

std::string SaveSlotName(int n)
{
    return "GTASAsf" + IntToStr(n) + ".b";
}

// Copied together, files into one folder cost one flush of it, not one each.
bool CopyFilesReporting(const std::vector<FileCopy>& copies, AfterFailedCopy after, FolderFlush flush)
{
    const std::vector<int> errors = CopyFiles(copies, after, flush);
    // Fewer results than copies means that some were not tried, which is a failure too.
    bool allCopied = errors.size() == copies.size();
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (errors[i] != 0) {
            ShowMessage(MsgCopyFailed(copies[i].source, errors[i]));
            allCopied = false;
        }
    }
    return allCopied;
}

std::vector<FileCopy> SaveGameCopies(const std::string& fromFolder, const std::string& toFolder,
                                     const std::string& keeper)
{
    std::vector<FileCopy> copies;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = SaveSlotName(n);
        if (!FileExists(fromFolder + slot))
            continue;
        // Naming a version reads the slot's versions folder: only a slot
        // that stands to be replaced needs one.
        const bool replaces = !keeper.empty() && PathExists(toFolder + slot);
        copies.push_back({fromFolder + slot, toFolder + slot, replaces ? NewSlotVersion(keeper, n) : ""});
    }
    return copies;
}

namespace {

// Drops what the copies or moves made of versions beyond those worth keeping.
void PruneKeptVersions(const std::vector<FileCopy>& copies, const std::string& keeper)
{
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = SaveSlotName(n);
        // The version names were chosen before the work, so a file under such a name shows that
        // this slot really was replaced. Other slots' versions are not pruned.
        if (std::any_of(copies.begin(), copies.end(), [&](const FileCopy& copy) {
                return copy.destination.ends_with(slot) && FileExists(copy.keepAs);
            }))
            PruneSlotVersions(keeper, n);
    }
}

} // namespace

bool CopySaveGames(const std::string& fromFolder, const std::string& toFolder, const std::string& keeper)
{
    const std::vector<FileCopy> copies = SaveGameCopies(fromFolder, toFolder, keeper);
    const bool copied = CopyFilesReporting(copies);
    PruneKeptVersions(copies, keeper);
    return copied;
}

bool MoveSaveGames(const std::string& fromFolder, const std::string& toFolder)
{
    const std::vector<FileCopy> present = SaveGameCopies(fromFolder, toFolder, toFolder);
    const std::vector<MoveResult> moved = MoveFiles(present);
    std::vector<FileCopy> copies;
    std::vector<FileCopy> movedBack;
    bool allSafe = true;
    for (std::size_t i = 0; i < present.size(); ++i) {
        // A slot that could not be moved is copied instead. One already the same in toFolder joins
        // neither list and stays as it is.
        if (moved[i].outcome == MoveOutcome::NotMoved)
            copies.push_back(present[i]);
        if (moved[i].outcome == MoveOutcome::Unflushed) {
            ShowMessage(MsgCopyFailed(present[i].source, moved[i].error));
            allSafe = false;
        }
        // Unflushed slots did move, so they too go back if the whole is refused.
        if (moved[i].outcome == MoveOutcome::Moved || moved[i].outcome == MoveOutcome::Unflushed)
            movedBack.push_back({present[i].destination, present[i].source});
    }
    // The copies are made even when allSafe is already false, as they stand first in the
    // condition. With six slots moved and two to copy, one failed copy sends the six back and
    // leaves the other copy in place.
    if (CopyFilesReporting(copies) && allSafe) {
        PruneKeptVersions(present, toFolder);
        return true;
    }
    // A backup refused part-way leaves the save folder as it found it, so
    // that a refused launch changes nothing. A slot that cannot go back is
    // safe where it is, with the entry it belongs to.
    MoveFiles(movedBack);
    std::vector<FileCopy> unkept;
    // Has to follow the move back, which empties those places in toFolder. If slot 3 had replaced
    // an older slot 3, the older one now returns from its version; a copied slot still fills its
    // place, so its version stays.
    for (const FileCopy& move : present)
        if (FileExists(move.keepAs) && !PathExists(move.destination))
            unkept.push_back({move.keepAs, move.destination});
    MoveFiles(unkept);
    return false;
}

bool CanMoveSaveGames(const std::string& fromFolder, const std::string& toFolder)
{
    // With no keeper given, the check does not look for version names.
    const std::vector<FileCopy> present = SaveGameCopies(fromFolder, toFolder, "");
    // all_of is true for an empty list, hence the separate test for no slots.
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

bool RestoreModSaves(const TGTAMod& mod, const std::string& saveFolder)
{
    const std::vector<FileCopy> copies = SaveGameCopies(mod.SaveGameFolder, saveFolder, mod.SaveGameFolder);
    const bool copied = CopyFilesReporting(copies, AfterFailedCopy::GoOn, FolderFlush::LeftToTheSystem);
    PruneKeptVersions(copies, mod.SaveGameFolder);
    return copied;
}

bool BringBackVersion(const std::string& keeper, int n, const std::string& version,
                      const std::string& saveFolder, bool installed)
{
    const std::string slot = SaveSlotName(n);
    bool done = false;
    if (installed) {
        // The game's copy may lie on another file system: it is kept by a copy.
        const FileCopy keep = {saveFolder + slot, NewSlotVersion(keeper, n)};
        MakeFolders(SlotVersionsFolder(keeper, n));
        // The version goes over the slot only once the slot has been kept, or when there is none
        // to keep.
        done = (!FileExists(keep.source) || CopyFilesReporting({keep})) &&
               CopyFilesReporting({{version, saveFolder + slot}});
    } else {
        const FileCopy back = {version, keeper + slot, NewSlotVersion(keeper, n)};
        // A move that does not succeed is tried again as a copy, which also shows the user the
        // reason.
        done = MoveFiles({back}).front().outcome == MoveOutcome::Moved || CopyFilesReporting({back});
    }
    PruneSlotVersions(keeper, n);
    return done;
}
