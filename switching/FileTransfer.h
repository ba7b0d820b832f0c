#pragma once

#include "Files.h"

#include <string>
#include <vector>

class TGTAMod;

// The file operations that mod switching is built from. Folders end with the
// separator and file names are appended to them as they are.

// The game's two script files, under the names it loads them by.
inline const std::string MainScm = "main.scm";
inline const std::string ScriptImg = "script.img";

// The name of save slot n (1 to 8): "GTASAsf1.b" ... "GTASAsf8.b".
std::string SaveSlotName(int n);
inline constexpr int SaveSlotCount = 8;

// Copies each pair as CopyFiles does, in order, replacing the destination, and
// flushes each destination folder once for all of them. Each failed copy shows
// "Couldn't copy file " and its source path, with the system's reason on a
// second line ("No space left on device"); `after` says whether the copies
// after it are still made. True when every copy was made.
bool CopyFilesReporting(const std::vector<FileCopy>& copies, AfterFailedCopy after = AfterFailedCopy::GoOn,
                        FolderFlush flush = FolderFlush::Flushed);

// Every write of a save slot goes through these, so that none replaces a
// slot's bytes without keeping them: a slot replaced is first kept as a
// version (SlotVersions.h) of the entry whose slots they are, `keeper`, its
// savegame folder.

// A copy of each save slot present in `fromFolder` to the same name in
// `toFolder`, each slot it replaces kept as a version in `keeper`; none kept
// where `keeper` is empty.
std::vector<FileCopy> SaveGameCopies(const std::string& fromFolder, const std::string& toFolder,
                                     const std::string& keeper);

// Copies each save slot present in `fromFolder` to the same name in
// `toFolder`, keeping each slot replaced in `keeper`, going on after a failed
// one. True when every present slot was copied.
bool CopySaveGames(const std::string& fromFolder, const std::string& toFolder, const std::string& keeper);

// Moves each save slot present in `fromFolder` to the same name in the
// savegame folder `toFolder`, keeping each slot replaced there, where
// MoveFiles does, leaves those whose copy there is already
// the same, and copies the others, going on after a failed one; "Couldn't
// copy file ", the slot's path and the reason is shown for each that failed,
// moved or copied. True when every present slot is safe in `toFolder`;
// otherwise the slots moved are moved back, and the copies they replaced with
// them, so that both folders hold what they held, but for the slots copied:
// those stay copied, what they replaced kept among the entry's versions. The
// slots copied are still in `fromFolder`; the moves from it are on disk once
// it is flushed.
bool MoveSaveGames(const std::string& fromFolder, const std::string& toFolder);

// True when `fromFolder` holds save slots and MoveSaveGames would move every
// one of them.
bool CanMoveSaveGames(const std::string& fromFolder, const std::string& toFolder);

// Deletes each save slot present in `saveFolder`, silently.
void DeleteSaveGames(const std::string& saveFolder);

// True when `folder` holds at least one save slot.
bool HoldsSlots(const std::string& folder);

// The record's slots into the save folder, which holds none of another
// entry's; true when every one was copied. The save folder is not flushed:
// the launch's record, left until the install is whole, has it made again
// after a crash.
bool RestoreModSaves(const TGTAMod& mod, const std::string& saveFolder);

// Makes `version`, a kept version of slot n of the entry whose savegame
// folder is `keeper`, that slot's current copy: in `saveFolder` when the
// entry is the one installed, else in `keeper`. The current copy is kept as
// a version first, so that bringing back can itself be undone. Says which
// copy failed; true when done.
bool BringBackVersion(const std::string& keeper, int n, const std::string& version,
                      const std::string& saveFolder, bool installed);
