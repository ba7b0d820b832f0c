#include "FileTransfer.h"

#include "CatalogueEntry.h"
#include "FileCase.h"
#include "Files.h"
#include "Folders.h"
#include "Messages.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "SettingsInteger.h"
#include "SlotVersions.h"

#include <algorithm>
#include <cerrno>

std::string saveSlotName(int n)
{
    return "GTASAsf" + intToStr(n) + ".b";
}

// Copied together, files into one folder cost one flush of it, not one each.
bool copyFilesReporting(const std::vector<FileCopy>& copies, AfterFailedCopy after, FolderFlush flush)
{
    const std::vector<int> errors = copyFiles(copies, after, flush);
    bool allCopied = errors.size() == copies.size();
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (errors[i] != 0) {
            showMessage(msgCopyFailed(copies[i].source, errors[i]));
            allCopied = false;
        }
    }
    return allCopied;
}

namespace {

// What stands in `folder` under each slot's name letter case aside, slot 1 first.
std::vector<std::vector<std::string>> slotNamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (int n = 1; n <= SaveSlotCount; ++n)
        names.push_back(saveSlotName(n));
    return namesIgnoringCase(folder, names);
}

// Slot n's versions folder, made where it is missing and put on disk; says
// so, for the copy of `file` into it, when it cannot be.
bool makeVersionsFolder(const std::string& keeper, int n, const std::string& file)
{
    if (makeFolders(slotVersionsFolder(keeper, n)))
        return true;
    showMessage(msgCopyFailed(file, errno));
    return false;
}

// Keeps `file` as the newest version of slot n in `keeper`, moved there, or
// copied and then deleted where it cannot be moved; says which copy failed.
bool keepAsVersion(const std::string& file, const std::string& keeper, int n)
{
    if (!makeVersionsFolder(keeper, n, file))
        return false;
    const FileCopy keep = {file, newSlotVersion(keeper, n)};
    const MoveResult moved = moveFiles({keep}).front();
    if (moved.outcome == MoveOutcome::Unflushed)
        showMessage(msgCopyFailed(file, moved.error));
    if (moved.outcome != MoveOutcome::NotMoved)
        return moved.outcome == MoveOutcome::Moved;
    if (!copyFilesReporting({keep}))
        return false;
    deleteFile(file);
    return true;
}

// Gives each slot in `folder` its own name, so that the copies and deletes
// that go by it find it: a slot there only under another letter case is
// renamed to it, and every other file under the slot's name letter case
// aside, which the game does not open while the slot's own name is there,
// is kept as a version of the slot in `keeper` and taken out of `folder`.
// False, once it said which copy failed, when such a file could not be kept:
// it is then left where it was.
bool tidySlotNames(const std::string& folder, const std::string& keeper)
{
    const std::vector<std::vector<std::string>> found = slotNamesIn(folder);
    bool tidy = true;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::vector<std::string>& names = found[static_cast<std::size_t>(n - 1)];
        if (names.empty())
            continue;
        if (names.front() != saveSlotName(n) && isRegularFile(folder + names.front()))
            renameWithoutReplacing(folder + names.front(), folder + saveSlotName(n));
        for (std::size_t i = 1; i < names.size(); ++i)
            if (isRegularFile(folder + names[i]))
                tidy = keepAsVersion(folder + names[i], keeper, n) && tidy;
        if (names.size() > 1)
            pruneSlotVersions(keeper, n);
    }
    return tidy;
}

} // namespace

std::vector<std::string> slotFilesIn(const std::string& folder)
{
    const std::vector<std::vector<std::string>> found = slotNamesIn(folder);
    std::vector<std::string> files;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::vector<std::string>& names = found[static_cast<std::size_t>(n - 1)];
        files.push_back(folder + (names.empty() ? saveSlotName(n) : names.front()));
    }
    return files;
}

std::vector<FileCopy> saveGameCopies(const std::string& fromFolder, const std::string& toFolder,
                                     const std::string& keeper)
{
    const std::vector<std::vector<std::string>> found = slotNamesIn(fromFolder);
    std::vector<FileCopy> copies;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        // Whatever stands there is the slot: what is not a plain file fails
        // its copy, with a message, rather than being passed over.
        const std::vector<std::string>& names = found[static_cast<std::size_t>(n - 1)];
        if (names.empty())
            continue;
        const std::string slot = saveSlotName(n);
        // Naming a version reads the slot's versions folder: only a slot
        // that stands to be replaced needs one.
        const bool replaces = !keeper.empty() && pathExists(toFolder + slot);
        copies.push_back(
            {fromFolder + names.front(), toFolder + slot, replaces ? newSlotVersion(keeper, n) : ""});
    }
    return copies;
}

namespace {

// Drops what the copies or moves made of versions beyond those worth keeping.
void pruneKeptVersions(const std::vector<FileCopy>& copies, const std::string& keeper)
{
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = saveSlotName(n);
        if (std::any_of(copies.begin(), copies.end(), [&](const FileCopy& copy) {
                return copy.destination.ends_with(slot) && isRegularFile(copy.keepAs);
            }))
            pruneSlotVersions(keeper, n);
    }
}

} // namespace

bool copySaveGames(const std::string& fromFolder, const std::string& toFolder, const std::string& keeper)
{
    if (!keeper.empty() && !(tidySlotNames(fromFolder, keeper) && tidySlotNames(toFolder, keeper)))
        return false;
    const std::vector<FileCopy> copies = saveGameCopies(fromFolder, toFolder, keeper);
    const bool copied = copyFilesReporting(copies);
    pruneKeptVersions(copies, keeper);
    return copied;
}

bool moveSaveGames(const std::string& fromFolder, const std::string& toFolder)
{
    if (!tidySlotNames(fromFolder, toFolder) || !tidySlotNames(toFolder, toFolder))
        return false;
    const std::vector<FileCopy> present = saveGameCopies(fromFolder, toFolder, toFolder);
    const std::vector<MoveResult> moved = moveFiles(present);
    std::vector<FileCopy> copies;
    std::vector<FileCopy> movedBack;
    bool allSafe = true;
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (moved[i].outcome == MoveOutcome::NotMoved)
            copies.push_back(present[i]);
        if (moved[i].outcome == MoveOutcome::Unflushed) {
            showMessage(msgCopyFailed(present[i].source, moved[i].error));
            allSafe = false;
        }
        if (moved[i].outcome == MoveOutcome::Moved || moved[i].outcome == MoveOutcome::Unflushed)
            movedBack.push_back({present[i].destination, present[i].source});
    }
    if (copyFilesReporting(copies) && allSafe) {
        pruneKeptVersions(present, toFolder);
        return true;
    }
    // A backup refused part-way leaves the save folder as it found it, so
    // that a refused launch changes nothing. A slot that cannot go back is
    // safe where it is, with the entry it belongs to.
    moveFiles(movedBack);
    std::vector<FileCopy> unkept;
    for (const FileCopy& move : present)
        if (isRegularFile(move.keepAs) && !pathExists(move.destination))
            unkept.push_back({move.keepAs, move.destination});
    moveFiles(unkept);
    return false;
}

bool canMoveSaveGames(const std::string& fromFolder, const std::string& toFolder)
{
    const std::vector<FileCopy> present = saveGameCopies(fromFolder, toFolder, "");
    return !present.empty() && std::all_of(present.begin(), present.end(), canMoveFile);
}

void deleteSaveGames(const std::string& saveFolder)
{
    for (const std::vector<std::string>& names : slotNamesIn(saveFolder))
        for (const std::string& name : names)
            if (isRegularFile(saveFolder + name))
                deleteFile(saveFolder + name);
}

bool holdsSlots(const std::string& folder)
{
    for (const std::vector<std::string>& names : slotNamesIn(folder))
        for (const std::string& name : names)
            if (isRegularFile(folder + name))
                return true;
    return false;
}

void removeSlotLeftovers(const std::string& folder)
{
    removeCopyTemporaries(folder);
    for (int n = 1; n <= SaveSlotCount; ++n)
        removeCopyTemporaries(slotVersionsFolder(folder, n));
}

bool restoreModSaves(const CatalogueEntry& mod, const std::string& saveFolder)
{
    const std::vector<FileCopy> copies = saveGameCopies(mod.saveGameFolder, saveFolder, mod.saveGameFolder);
    const bool copied = copyFilesReporting(copies, AfterFailedCopy::GoOn, FolderFlush::LeftToTheSystem);
    pruneKeptVersions(copies, mod.saveGameFolder);
    return copied;
}

bool bringBackVersion(const std::string& keeper, int n, const std::string& version,
                      const std::string& saveFolder, bool installed)
{
    const std::string folder = installed ? saveFolder : keeper;
    const std::string current = folder + saveSlotName(n);
    if (!tidySlotNames(folder, keeper))
        return false;
    // Bringing back the bytes the slot holds would change nothing.
    if (sameBytes(version, current))
        return true;
    // The current copy is kept by a copy, then the version is copied over
    // it, each through a temporary renamed into place: the slot is whole at
    // every moment, a kill between the two included, and the version stays
    // kept. The game's copy may lie on another file system. Bytes kept
    // already are not kept again.
    const bool kept = !isRegularFile(current) || holdsKeptVersion(keeper, n, current) ||
                      (makeVersionsFolder(keeper, n, current) &&
                       copyFilesReporting({{current, newSlotVersion(keeper, n)}}));
    const bool done = kept && copyFilesReporting({{version, current}});
    pruneSlotVersions(keeper, n);
    return done;
}
