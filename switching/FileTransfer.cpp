// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileTransfer.h"

#include "CatalogueEntry.h"
#include "FileCase.h"
#include "Files.h"
#include "Folders.h"
#include "Messages.h"
#include "Paths.h"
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

std::string companionOf(const std::string& slotFile)
{
    return withExtension(slotFile, ".cleo");
}

namespace {

// Shows why each failed copy failed; true when every copy was made.
bool reportCopyErrors(const std::vector<FileCopy>& copies, const std::vector<int>& errors)
{
    bool allCopied = errors.size() == copies.size();
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (errors[i] != 0) {
            showMessage(msgCopyFailed(copies[i].source, errors[i]));
            allCopied = false;
        }
    }
    return allCopied;
}

} // namespace

// Copied together, files into one folder cost one flush of it, not one each.
bool copyFilesReporting(const std::vector<FileCopy>& copies, AfterFailedCopy after, FolderFlush flush)
{
    return reportCopyErrors(copies, copyFiles(copies, after, flush));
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

// CLEO's name for slot n's state file, counted from 0: "cs0.sav" for slot 1.
std::string cleoStateName(int n)
{
    return "cs" + intToStr(n - 1) + ".sav";
}

// The path of each slot's companion in `cleoSaves`, slot 1 first, found as
// slotFilesIn finds slots; all "" where the game has no such folder.
std::vector<std::string> gameCompanionsIn(const std::string& cleoSaves)
{
    std::vector<std::string> files(SaveSlotCount);
    if (cleoSaves.empty())
        return files;
    std::vector<std::string> names;
    for (int n = 1; n <= SaveSlotCount; ++n)
        names.push_back(cleoStateName(n));
    const std::vector<std::vector<std::string>> found = namesIgnoringCase(cleoSaves, names);
    for (std::size_t i = 0; i < files.size(); ++i)
        files[i] = cleoSaves + (found[i].empty() ? names[i] : found[i].front());
    return files;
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
                                     const std::string& keeper, const std::string& cleoSaves)
{
    const std::vector<std::vector<std::string>> found = slotNamesIn(fromFolder);
    const std::vector<std::string> companions = gameCompanionsIn(cleoSaves);
    std::vector<FileCopy> copies;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        // Whatever stands there is the slot: what is not a plain file fails
        // its copy, with a message, rather than being passed over.
        const std::vector<std::string>& names = found[static_cast<std::size_t>(n - 1)];
        const std::string& companion = companions[static_cast<std::size_t>(n - 1)];
        const bool withCompanion = !companion.empty() && pathExists(companion);
        if (names.empty() && !withCompanion)
            continue;
        const std::string slot = toFolder + saveSlotName(n);
        // Naming a version reads the slot's versions folder: only a slot
        // that stands to be replaced needs one. Slot and companion replaced
        // together are kept under one name.
        const bool replaces = pathExists(slot);
        const bool replacesCompanion = withCompanion && pathExists(companionOf(slot));
        const std::string version =
            !keeper.empty() && (replaces || replacesCompanion) ? newSlotVersion(keeper, n) : "";
        if (!names.empty())
            copies.push_back({fromFolder + names.front(), slot, replaces ? version : ""});
        if (withCompanion)
            copies.push_back({companion, companionOf(slot),
                              replacesCompanion && !version.empty() ? companionOf(version) : ""});
    }
    return copies;
}

namespace {

// Drops what the copies or moves made of versions beyond those worth keeping.
void pruneKeptVersions(const std::vector<FileCopy>& copies, const std::string& keeper)
{
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string versions = slotVersionsFolder(keeper, n);
        if (std::any_of(copies.begin(), copies.end(), [&](const FileCopy& copy) {
                return copy.keepAs.starts_with(versions) && isRegularFile(copy.keepAs);
            }))
            pruneSlotVersions(keeper, n);
    }
}

// A slot copied from the game without a companion leaves none beside it in
// `toFolder`: a companion there belonged to the copy the slot replaced, and
// is kept with that copy's version. One whose slot was not replaced stays.
void keepStaleCompanions(const std::vector<FileCopy>& copies, const std::string& cleoSaves)
{
    if (cleoSaves.empty())
        return;
    std::vector<FileCopy> stale;
    for (const FileCopy& copy : copies) {
        const std::string companion = companionOf(copy.destination);
        if (copy.destination.ends_with(".b") && isRegularFile(companion) && isRegularFile(copy.keepAs) &&
            std::none_of(copies.begin(), copies.end(),
                         [&](const FileCopy& other) { return other.destination == companion; }))
            stale.push_back({companion, companionOf(copy.keepAs)});
    }
    moveFiles(stale);
}

// A companion copied beside a slot whose copy failed would pair the slot's
// old copy with the new state: the companion there before is put back, or
// the new one taken out where there was none.
void unpairFailedCopies(const std::vector<FileCopy>& copies, const std::vector<int>& errors)
{
    for (std::size_t i = 0; i + 1 < errors.size(); ++i) {
        const FileCopy& companion = copies[i + 1];
        if (errors[i] == 0 || errors[i + 1] != 0 ||
            companion.destination != companionOf(copies[i].destination))
            continue;
        if (isRegularFile(companion.keepAs))
            moveFiles({{companion.keepAs, companion.destination}});
        else if (companion.keepAs.empty())
            deleteFile(companion.destination);
    }
}

} // namespace

bool copySaveGames(const std::string& fromFolder, const std::string& toFolder, const std::string& keeper,
                   const std::string& cleoSaves)
{
    if (!keeper.empty() && !(tidySlotNames(fromFolder, keeper) && tidySlotNames(toFolder, keeper)))
        return false;
    const std::vector<FileCopy> copies = saveGameCopies(fromFolder, toFolder, keeper, cleoSaves);
    const std::vector<int> errors = copyFiles(copies);
    const bool copied = reportCopyErrors(copies, errors);
    if (copied)
        keepStaleCompanions(copies, cleoSaves);
    else if (!keeper.empty())
        unpairFailedCopies(copies, errors);
    pruneKeptVersions(copies, keeper);
    return copied;
}

bool moveSaveGames(const std::string& fromFolder, const std::string& toFolder, const std::string& cleoSaves)
{
    if (!tidySlotNames(fromFolder, toFolder) || !tidySlotNames(toFolder, toFolder))
        return false;
    const std::vector<FileCopy> present = saveGameCopies(fromFolder, toFolder, toFolder, cleoSaves);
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
        keepStaleCompanions(present, cleoSaves);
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

bool canMoveSaveGames(const std::string& fromFolder, const std::string& toFolder,
                      const std::string& cleoSaves)
{
    const std::vector<FileCopy> present = saveGameCopies(fromFolder, toFolder, "", cleoSaves);
    return !present.empty() && std::all_of(present.begin(), present.end(), canMoveFile);
}

void deleteSaveGames(const std::string& saveFolder, const std::string& cleoSaves)
{
    for (const std::vector<std::string>& names : slotNamesIn(saveFolder))
        for (const std::string& name : names)
            if (isRegularFile(saveFolder + name))
                deleteFile(saveFolder + name);
    for (const std::string& companion : gameCompanionsIn(cleoSaves))
        if (isRegularFile(companion))
            deleteFile(companion);
}

bool emptySaveFolder(const std::string& saveFolder, const std::string& cleoSaves)
{
    deleteSaveGames(saveFolder, cleoSaves);
    // On disk before LASTMOD names the chosen entry: after a power cut the
    // slots deleted or moved out must not come back under it. Flushed even
    // when nothing was left to delete: the backup's moves, or those of a
    // launch cut short, may not be on disk yet.
    if (!holdsSlots(saveFolder, cleoSaves) && (!pathExists(saveFolder) || flushFolder(saveFolder)) &&
        (cleoSaves.empty() || flushFolder(cleoSaves)))
        return true;
    showMessage(MsgSlotsNotDeleted);
    return false;
}

bool holdsSlots(const std::string& folder, const std::string& cleoSaves)
{
    for (const std::vector<std::string>& names : slotNamesIn(folder))
        for (const std::string& name : names)
            if (isRegularFile(folder + name))
                return true;
    const std::vector<std::string> companions = gameCompanionsIn(cleoSaves);
    return std::any_of(companions.begin(), companions.end(),
                       [](const std::string& companion) { return isRegularFile(companion); });
}

void removeSlotLeftovers(const std::string& folder)
{
    removeCopyTemporaries(folder);
    for (int n = 1; n <= SaveSlotCount; ++n)
        removeCopyTemporaries(slotVersionsFolder(folder, n));
}

namespace {

// The entry's companions in `entryFolder` into the game's `cleoSaves`, each
// one there replaced kept with its slot's version in `entryFolder`; with
// `missingOnly`, only those the game lacks.
std::vector<FileCopy> companionCopiesToGame(const std::string& entryFolder, const std::string& cleoSaves,
                                            bool missingOnly)
{
    const std::vector<std::string> companions = gameCompanionsIn(cleoSaves);
    std::vector<FileCopy> copies;
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string own = companionOf(entryFolder + saveSlotName(n));
        const std::string& there = companions[static_cast<std::size_t>(n - 1)];
        if (there.empty() || !isRegularFile(own) || (missingOnly && pathExists(there)))
            continue;
        copies.push_back({own, there, pathExists(there) ? companionOf(newSlotVersion(entryFolder, n)) : ""});
    }
    return copies;
}

} // namespace

bool restoreModSaves(const CatalogueEntry& mod, const std::string& saveFolder, const std::string& cleoSaves)
{
    // Companions first, as for the missing ones: a copy cut short then leaves
    // at worst a state file without its slot, never a slot without its state.
    std::vector<FileCopy> copies = companionCopiesToGame(mod.saveGameFolder, cleoSaves, false);
    // The game's companions are those above: none comes from the entry's folder.
    const std::vector<FileCopy> slotCopies =
        saveGameCopies(mod.saveGameFolder, saveFolder, mod.saveGameFolder, "");
    copies.insert(copies.end(), slotCopies.begin(), slotCopies.end());
    const bool copied = copyFilesReporting(copies, AfterFailedCopy::GoOn, FolderFlush::LeftToTheSystem);
    pruneKeptVersions(copies, mod.saveGameFolder);
    return copied;
}

bool restoreMissingSaves(const CatalogueEntry& mod, const std::string& saveFolder,
                         const std::string& cleoSaves)
{
    std::vector<FileCopy> missing = companionCopiesToGame(mod.saveGameFolder, cleoSaves, true);
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const std::string slot = saveSlotName(n);
        if (isRegularFile(mod.saveGameFolder + slot) && !isRegularFile(saveFolder + slot))
            missing.push_back({mod.saveGameFolder + slot, saveFolder + slot});
    }
    return copyFilesReporting(missing, AfterFailedCopy::GoOn, FolderFlush::LeftToTheSystem);
}

namespace {

// Keeps the current copy of slot n, and its companion where there is one, as
// the slot's newest version, by copies: that version, "" when it could not.
std::string keepPair(const std::string& keeper, int n, const std::string& current,
                     const std::string& companion)
{
    const std::string version = newSlotVersion(keeper, n);
    // The companion first: a kept slot always has its state beside it.
    std::vector<FileCopy> copies;
    if (!companion.empty() && isRegularFile(companion))
        copies.push_back({companion, companionOf(version)});
    copies.push_back({current, version});
    return copyFilesReporting(copies) ? version : "";
}

// The version that holds the current copy of slot n and its companion:
// one kept already, else one kept now. "" when the slot has no copy, or
// after saying why it could not be kept.
std::string keptPair(const std::string& keeper, int n, const std::string& current,
                     const std::string& companion)
{
    if (!isRegularFile(current))
        return "";
    if (std::string kept = keptVersionHolding(keeper, n, current, companion); !kept.empty())
        return kept;
    return makeVersionsFolder(keeper, n, current) ? keepPair(keeper, n, current, companion) : "";
}

// The copies that make `version` the current copy, its companion with it.
std::vector<FileCopy> broughtBack(const std::string& version, const std::string& current,
                                  const std::string& companion)
{
    std::vector<FileCopy> copies = {{version, current}};
    if (!companion.empty() && isRegularFile(companionOf(version)))
        copies.push_back({companionOf(version), companion});
    return copies;
}

} // namespace

bool bringBackVersion(const BringBack& bringBack)
{
    const auto& [keeper, n, version, saveFolder, installed, cleoSaves] = bringBack;
    const std::string folder = installed ? saveFolder : keeper;
    const std::string current = folder + saveSlotName(n);
    // "" where companions stay where they are.
    const std::string companion =
        cleoSaves.empty() ? ""
                          : (installed ? gameCompanionsIn(cleoSaves)[static_cast<std::size_t>(n - 1)]
                                       : companionOf(current));
    if (!tidySlotNames(folder, keeper))
        return false;
    // Bringing back the bytes the slot holds would change nothing.
    if (sameBytes(version, current) && (companion.empty() || sameCompanions(companionOf(version), companion)))
        return true;
    // The current copy is kept by a copy, then the version is copied over
    // it, each through a temporary renamed into place: the slot is whole at
    // every moment, a kill between the two included, and the version stays
    // kept. The game's copy may lie on another file system. Bytes kept
    // already are not kept again.
    const std::string kept = keptPair(keeper, n, current, companion);
    if (kept.empty() && isRegularFile(current)) {
        pruneSlotVersions(keeper, n);
        return false;
    }
    // The current companion, kept above with the copy it belonged to, goes
    // first: the slot is never paired with another save's state.
    bool done = companion.empty() || !isRegularFile(companion) ||
                (deleteFile(companion) && flushFolder(folderOf(companion)));
    done = done && copyFilesReporting(broughtBack(version, current, companion));
    // A version that could not be copied leaves the current copy in place:
    // its state goes back beside it.
    if (!done && !kept.empty() && !companion.empty() && !pathExists(companion) &&
        isRegularFile(companionOf(kept)) && sameBytes(kept, current))
        copyFilesReporting({{companionOf(kept), companion}});
    pruneSlotVersions(keeper, n);
    return done;
}
