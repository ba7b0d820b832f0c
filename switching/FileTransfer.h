// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BringBackRecord.h"
#include "Files.h"

#include <string>
#include <vector>

struct CatalogueEntry;

// The file operations that mod switching is built from. Folders end with the
// separator and file names are appended to them as they are.

// The game's two script files, under the names it loads them by.
inline const std::string MainScm = "main.scm";
inline const std::string ScriptImg = "script.img";

// The name of save slot n (1 to 8): "GTASAsf1.b" ... "GTASAsf8.b".
std::string saveSlotName(int n);
inline constexpr int SaveSlotCount = 8;

// Copies each pair as copyFiles does, in order, replacing the destination, and
// flushes each destination folder once for all of them. Each failed copy shows
// "Couldn't copy file " and its source path, with the system's reason on a
// second line ("No space left on device"); `after` says whether the copies
// after it are still made. True when every copy was made.
bool copyFilesReporting(const std::vector<FileCopy>& copies, AfterFailedCopy after = AfterFailedCopy::GoOn,
                        FolderFlush flush = FolderFlush::Flushed);

// The path of each slot, 1 to 8, in `folder`: whatever stands there under
// the slot's name letter case aside, as the game under Wine finds it (the
// name itself where something stands under it), else the slot's own name.
// The functions below find slots so, and write them under their own names.
std::vector<std::string> slotFilesIn(const std::string& folder);

// Every write of a save slot goes through these, so that none replaces a
// slot's bytes without keeping them: a slot replaced is first kept as a
// version (SlotVersions.h) of the entry whose slots they are, `keeper`, its
// savegame folder.
//
// Where the game has CLEO's cleo/cleo_saves/ (`cleoSaves`, "" where it has
// none), each slot's CLEO state, cs0.sav for slot 1, is its companion and
// goes with it as one unit: copied, moved, kept as a version and deleted in
// the same call as its slot. In an entry's folder, and among its versions,
// a companion is the slot's file with the extension ".cleo" (GTASAsf1.cleo,
// versions/GTASAsf1.b/<time>.cleo): in the slot's own folder, so that the
// pair is flushed and moved together, and apart from the names the game and
// the versions go by. A slot whose game copy has no companion takes none
// with it: the entry's stale one is kept as the version of the pair it
// belonged to.

// The companion of a slot file kept by the program: the same path with the
// extension ".cleo".
std::string companionOf(const std::string& slotFile);

// A copy of each save slot present in `fromFolder` to its own name in
// `toFolder`, each slot it replaces kept as a version in `keeper`; none kept
// where `keeper` is empty. Whatever stands under a slot's name is copied, so
// that a folder, a pipe or a device there fails its copy with a message.
// With `cleoSaves`, the game's companions of the slots in `fromFolder` are
// copied too, beside the slots in `toFolder`.
std::vector<FileCopy> saveGameCopies(const std::string& fromFolder, const std::string& toFolder,
                                     const std::string& keeper, const std::string& cleoSaves);

// Copies each save slot present in `fromFolder` to the same name in
// `toFolder`, keeping each slot replaced in `keeper`, going on after a failed
// one. True when every present slot was copied. First, in each folder, a slot
// there only under another letter case is given its own name, and any other
// file under the slot's name letter case aside, which the game does not open,
// is kept as a version in `keeper` and taken out; a file that cannot be kept
// so fails the copies, after its message, with nothing copied.
bool copySaveGames(const std::string& fromFolder, const std::string& toFolder, const std::string& keeper,
                   const std::string& cleoSaves);

// Moves each save slot present in `fromFolder` to the same name in the
// savegame folder `toFolder`, after the letter cases are put right as for
// copySaveGames, keeping each slot replaced there: moves where moveFiles
// can, leaves those whose copy there is already the same, and copies the
// others, going on after a failed one; "Couldn't copy file ", the slot's
// path and the reason is shown for each that failed, moved or copied. True when every present slot is safe in
// `toFolder`; otherwise the slots moved are moved back, and the copies they replaced with them, so that both
// folders hold what they held, but for the slots copied: those stay copied, what they replaced kept among the
// entry's versions. The slots copied are still in `fromFolder`; the moves from it are on disk once it is
// flushed.
bool moveSaveGames(const std::string& fromFolder, const std::string& toFolder, const std::string& cleoSaves);

// True when `fromFolder` holds save slots and moveSaveGames would move every
// one of them.
bool canMoveSaveGames(const std::string& fromFolder, const std::string& toFolder,
                      const std::string& cleoSaves);

// Deletes each save slot present in `saveFolder`, under any letter case,
// and each companion in `cleoSaves`, silently.
void deleteSaveGames(const std::string& saveFolder, const std::string& cleoSaves);

// Deletes the save folder's slots, and their companions in `cleoSaves`, and
// flushes the deletes, and the moves out of both, to disk. False, after
// saying so, when some could not be deleted or the deletes flushed: those
// still belong to the entry launched last.
bool emptySaveFolder(const std::string& saveFolder, const std::string& cleoSaves);

// True when `folder` holds at least one save slot, or `cleoSaves` a
// companion, under any letter case.
bool holdsSlots(const std::string& folder, const std::string& cleoSaves);

// Removes the temporaries that copies cut short left in the savegame folder
// `folder` and in its slots' versions folders.
void removeSlotLeftovers(const std::string& folder);

// The record's slots into the save folder, which holds none of another
// entry's; true when every one was copied. The save folder is not flushed:
// the launch's record, left until the install is whole, has it made again
// after a crash.
bool restoreModSaves(const CatalogueEntry& mod, const std::string& saveFolder, const std::string& cleoSaves);

// After a relaunch's backup each slot in the save folder holds the bytes of
// the entry's own copy: copies only the entry's slots, and companions, that
// the game lacks, so that each is compared once. The folders are not
// flushed, as for restoreModSaves.
bool restoreMissingSaves(const CatalogueEntry& mod, const std::string& saveFolder,
                         const std::string& cleoSaves);

// Makes `version`, a kept version of slot n of the entry whose savegame
// folder is `keeper`, that slot's current copy: in `saveFolder` when the
// entry is the one installed, else in `keeper`. The current copy is kept as
// a version first, unless its bytes are kept already, so that bringing back
// can itself be undone; the version stays kept. The slot is whole at every
// moment. A version holding the current copy's bytes changes nothing. Says
// which copy failed; true when done. With `cleoSaves` the version's
// companion comes back with it, and a current companion is taken out (kept
// with the current copy) where the version has none; a copy that fails
// leaves the current pair as it was. Made again on the same bring-back, it
// finishes one cut short (BringBackRecord.h), keeping nothing twice.
bool bringBackVersion(const BringBack& bringBack);
