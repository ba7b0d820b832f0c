#include "FileTransfer.h"

#include "Dialogs.h"
#include "FileCase.h"
#include "Files.h"
#include "Folders.h"
#include "Messages.h"
#include "ProgramMessages.h"
#include "SlotVersions.h"
#include "StrToInt.h"
#include "TGTAMod.h"

#include <algorithm>
#include <cerrno>

std::string SaveSlotName(int n)
{
    return "GTASAsf" + IntToStr(n) + ".b";
}

// Copied together, files into one folder cost one flush of it, not one each.
bool CopyFilesReporting(const std::vector<FileCopy>& copies, AfterFailedCopy after, FolderFlush flush)
{
    const std::vector<int> errors = CopyFiles(copies, after, flush);
    bool allCopied = errors.size() == copies.size();
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (errors[i] != 0) {
            ShowMessage(MsgCopyFailed(copies[i].source, errors[i]));
            allCopied = false;
        }
    }
    return allCopied;
}

namespace {

// What stands in `folder` under each slot's name letter case aside, slot 1 first.
std::vector<std::vector<std::string>> SlotNamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (int n = 1; n <= SaveSlotCount; ++n)
        names.push_back(SaveSlotName(n));
    return NamesIgnoringCase(folder, names);
}

// Slot n's versions folder, made where it is missing and put on disk; says
// so, for the copy of `file` into it, when it cannot be.
bool MakeVersionsFolder(const std::string& keeper, int n, const std::string& file)
{
    if (MakeFolders(SlotVersionsFolder(keeper, n)))
        return true;
    ShowMessage(MsgCopyFailed(file, errno));
    return false;
}

// Keeps `file` as the newest version of slot n in `keeper`, moved there, or
// copied and then deleted where it cannot be moved; says which copy failed.
bool KeepAsVersion(const std::string& file, const std::string& keeper, int n)
{
    if (!MakeVersionsFolder(keeper, n, file))
        return false;
    const FileCopy keep = {file, NewSlotVersion(keeper, n)};
    const MoveResult moved = MoveFiles({keep}).front();
    if (moved.outcome == MoveOutcome::Unflushed)
        ShowMessage(MsgCopyFailed(file, moved.error));
    if (moved.outcome != MoveOutcome::NotMoved)
        return moved.outcome == MoveOutcome::Moved;
    if (!CopyFilesReporting({keep}))
        return false;
    DeleteFile(file);
    return true;
}

// Gives each slot in `folder` its own name, so that the copies and deletes
// that go by it find it: a slot there only under another letter case is
// renamed to it, and every other file under the slot's name letter case
// aside, which the game does not open while the slot's own name is there,
// is kept as a version of the slot in `keeper` and taken out of `folder`.
// False, once it said which copy failed, when such a file could not be kept:
// it is then left where it was.
bool TidySlotNames(const std::string& folder, const std::string& keeper)
{
    const std::vector<std::vector<std::string>> found = SlotNamesIn(folder);
    bool tidy = true;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::vector<std::string>& names = found[static_cast<std::size_t>(n - 1)];
        if (names.empty())
            continue;
        if (names.front() != SaveSlotName(n) && FileExists(folder + names.front()))
            RenameWithoutReplacing(folder + names.front(), folder + SaveSlotName(n));
        for (std::size_t i = 1; i < names.size(); ++i)
            if (FileExists(folder + names[i]))
                tidy = KeepAsVersion(folder + names[i], keeper, n) && tidy;
        if (names.size() > 1)
            PruneSlotVersions(keeper, n);
    }
    return tidy;
}

} // namespace

std::vector<std::string> SlotFilesIn(const std::string& folder)
{
    const std::vector<std::vector<std::string>> found = SlotNamesIn(folder);
    std::vector<std::string> files;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::vector<std::string>& names = found[static_cast<std::size_t>(n - 1)];
        files.push_back(folder + (names.empty() ? SaveSlotName(n) : names.front()));
    }
    return files;
}

std::vector<FileCopy> SaveGameCopies(const std::string& fromFolder, const std::string& toFolder,
                                     const std::string& keeper)
{
    const std::vector<std::vector<std::string>> found = SlotNamesIn(fromFolder);
    std::vector<FileCopy> copies;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        // Whatever stands there is the slot: what is not a plain file fails
        // its copy, with a message, rather than being passed over.
        const std::vector<std::string>& names = found[static_cast<std::size_t>(n - 1)];
        if (names.empty())
            continue;
        const std::string slot = SaveSlotName(n);
        // Naming a version reads the slot's versions folder: only a slot
        // that stands to be replaced needs one.
        const bool replaces = !keeper.empty() && PathExists(toFolder + slot);
        copies.push_back(
            {fromFolder + names.front(), toFolder + slot, replaces ? NewSlotVersion(keeper, n) : ""});
    }
    return copies;
}

namespace {

// Drops what the copies or moves made of versions beyond those worth keeping.
void PruneKeptVersions(const std::vector<FileCopy>& copies, const std::string& keeper)
{
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = SaveSlotName(n);
        if (std::any_of(copies.begin(), copies.end(), [&](const FileCopy& copy) {
                return copy.destination.ends_with(slot) && FileExists(copy.keepAs);
            }))
            PruneSlotVersions(keeper, n);
    }
}

} // namespace

bool CopySaveGames(const std::string& fromFolder, const std::string& toFolder, const std::string& keeper)
{
    if (!keeper.empty() && !(TidySlotNames(fromFolder, keeper) && TidySlotNames(toFolder, keeper)))
        return false;
    const std::vector<FileCopy> copies = SaveGameCopies(fromFolder, toFolder, keeper);
    const bool copied = CopyFilesReporting(copies);
    PruneKeptVersions(copies, keeper);
    return copied;
}

bool MoveSaveGames(const std::string& fromFolder, const std::string& toFolder)
{
    if (!TidySlotNames(fromFolder, toFolder) || !TidySlotNames(toFolder, toFolder))
        return false;
    const std::vector<FileCopy> present = SaveGameCopies(fromFolder, toFolder, toFolder);
    const std::vector<MoveResult> moved = MoveFiles(present);
    std::vector<FileCopy> copies;
    std::vector<FileCopy> movedBack;
    bool allSafe = true;
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (moved[i].outcome == MoveOutcome::NotMoved)
            copies.push_back(present[i]);
        if (moved[i].outcome == MoveOutcome::Unflushed) {
            ShowMessage(MsgCopyFailed(present[i].source, moved[i].error));
            allSafe = false;
        }
        if (moved[i].outcome == MoveOutcome::Moved || moved[i].outcome == MoveOutcome::Unflushed)
            movedBack.push_back({present[i].destination, present[i].source});
    }
    if (CopyFilesReporting(copies) && allSafe) {
        PruneKeptVersions(present, toFolder);
        return true;
    }
    // A backup refused part-way leaves the save folder as it found it, so
    // that a refused launch changes nothing. A slot that cannot go back is
    // safe where it is, with the entry it belongs to.
    MoveFiles(movedBack);
    std::vector<FileCopy> unkept;
    for (const FileCopy& move : present)
        if (FileExists(move.keepAs) && !PathExists(move.destination))
            unkept.push_back({move.keepAs, move.destination});
    MoveFiles(unkept);
    return false;
}

bool CanMoveSaveGames(const std::string& fromFolder, const std::string& toFolder)
{
    const std::vector<FileCopy> present = SaveGameCopies(fromFolder, toFolder, "");
    return !present.empty() && std::all_of(present.begin(), present.end(), CanMoveFile);
}

void DeleteSaveGames(const std::string& saveFolder)
{
    for (const std::vector<std::string>& names : SlotNamesIn(saveFolder))
        for (const std::string& name : names)
            if (FileExists(saveFolder + name))
                DeleteFile(saveFolder + name);
}

bool HoldsSlots(const std::string& folder)
{
    for (const std::vector<std::string>& names : SlotNamesIn(folder))
        for (const std::string& name : names)
            if (FileExists(folder + name))
                return true;
    return false;
}

void RemoveSlotLeftovers(const std::string& folder)
{
    RemoveCopyTemporaries(folder);
    for (int n = 1; n <= SaveSlotCount; ++n)
        RemoveCopyTemporaries(SlotVersionsFolder(folder, n));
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
    const std::string folder = installed ? saveFolder : keeper;
    const std::string current = folder + SaveSlotName(n);
    if (!TidySlotNames(folder, keeper))
        return false;
    // Bringing back the bytes the slot holds would change nothing.
    if (SameBytes(version, current))
        return true;
    // The current copy is kept by a copy, then the version is copied over
    // it, each through a temporary renamed into place: the slot is whole at
    // every moment, a kill between the two included, and the version stays
    // kept. The game's copy may lie on another file system. Bytes kept
    // already are not kept again.
    const bool kept = !FileExists(current) || HoldsKeptVersion(keeper, n, current) ||
                      (MakeVersionsFolder(keeper, n, current) &&
                       CopyFilesReporting({{current, NewSlotVersion(keeper, n)}}));
    const bool done = kept && CopyFilesReporting({{version, current}});
    PruneSlotVersions(keeper, n);
    return done;
}
