// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class IniFile;
struct IniChange;

// Sections, keys and sentinels of the settings file.
inline const std::string SectionOriginal = "ORIGINAL";
inline const std::string SectionDescription = "DESCRIPTION";
inline const std::string SectionMods = "MODS";

inline const std::string KeySaveFolder = "SAVEFOLDER";
inline const std::string KeyExe = "EXE";
inline const std::string KeyScripts = "SCRIPTS";
inline const std::string KeyLastMod = "LASTMOD";

// Entry keys are a stem followed by the entry's index: "NAME0", "NAME12".
inline const std::string StemName = "NAME";
inline const std::string StemDescription = "DESCRIPTION";
inline const std::string StemScreenshot = "SCREENSHOT";
inline const std::string StemFolder = "FOLDER";
inline const std::string StemSaveGame = "SAVEGAME";
inline const std::string EntryStems[] = {StemName, StemDescription, StemScreenshot, StemFolder, StemSaveGame};

// What an absent key reads as; the program never writes them.
inline const std::string AbsentValue = "VAZIO";
inline const std::string NoValue = "xxx";
inline const std::string DefaultLastMod = "0";

// The catalogue loading reads entries 0 to CatalogueSize - 1.
inline constexpr int CatalogueSize = 50;

// Entry 0 is the unmodded game, which the first start lists first.
inline constexpr int OriginalEntry = 0;

std::string entryKey(const std::string& stem, int index);

// The settings file: in the program folder, named after the executable, ".INI".
std::string settingsFileName();
IniFile openSettings();

// LASTMOD, the entry launched last; raises as parseSettingsInteger does for a
// value that is no number.
int lastMod(const IniFile& settings);

// A value as a later read of the settings file gives it back, blanks and
// quotes around it dropped.
std::string asRecorded(const IniChange& key);

// A path read from the settings file, made whole once where it is read: a
// relative one, which only a hand edit writes, is taken from the program
// folder, never from the working folder. A value naming nothing ("", "VAZIO",
// "xxx") stays as it is.
std::string recordedPath(const std::string& value);

// A folder read from the settings file, as recordedPath gives it and ending
// with the separator, which a hand edit may leave out, as the program records
// folders.
std::string recordedFolder(const std::string& value);

// Where a copied or moved program folder is started: the entries' paths (a
// screenshot, a mod or savegame folder) that point into another program
// folder, one holding a settings file of this name or gone, are made to point
// into this one wherever the same path within it is there, in one write of
// the settings file. Other paths, and the game's, stay as they are, and every
// path stays absolute. Gives the other program folders, none when nothing was
// changed.
std::vector<std::string> followProgramFolder(IniFile& settings);

// The program folder's folder that removed entries' folders are kept aside in.
inline const std::string RemovedFolderName = "removed";

// The file locked while the program runs: one per program folder, whatever
// the executable is called, since every copy there shares its entries' folders.
std::string instanceLockFileName();

// True when an entry 0 to CatalogueSize - 1 names `folder` (no separator at
// its end), or a path in it, as its screenshot, mod or savegame folder.
bool entryNamesFolder(const IniFile& settings, const std::string& folder);
