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

// Copies one file, replacing the destination. A failure shows
// "Couldn't copy file " and the source path, and gives false.
bool CopyModFile(const std::string& source, const std::string& destination);

// Copies each pair as CopyModFile does, in order, going on after a failed one,
// and flushes each destination folder once for all of them. True when every
// copy was made.
bool CopyModFiles(const std::vector<FileCopy>& copies);

// Copies each save slot present in `fromFolder` to the same name in `toFolder`,
// going on after a failed one. True when every present slot was copied.
bool CopySaveGames(const std::string& fromFolder, const std::string& toFolder);

// Deletes each save slot present in `saveFolder`, silently.
void DeleteSaveGames(const std::string& saveFolder);

// True when `folder` holds at least one save slot.
bool HoldsSlots(const std::string& folder);

// The save folder's slots into the record's savegame folder; true when all copied.
bool BackupLastModSaves(const std::string& saveFolder, const TGTAMod& mod);

// The record's slots into the save folder.
void RestoreModSaves(const TGTAMod& mod, const std::string& saveFolder);
