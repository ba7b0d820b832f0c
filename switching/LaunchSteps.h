// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LaunchRecord.h"

#include <string>

struct GameFolders;
class Catalogue;
class IniFile;

// The steps that a launch and the start-up share: the start-up finishes a
// launch cut short with the launch's own steps, and reports the savegame
// folders that are not their entries' own with the check a launch makes.
// The switching's own, not for the shell, which goes through Launch.h,
// StartUp.h and EntryFolders.h.

// True when `folder` names a folder: neither empty nor NoValue. An empty
// value would put the slots beside the program's working folder.
bool isFolderValue(const std::string& folder);

// At start-up, after a hand edit of the settings file: says so for each
// listed entry whose savegame folder is not its own, once for each pair.
void reportSharedSaveGameFolders(const std::string& saveFolder, const Catalogue& catalogue);

// The entry launched last, as a launch needs it: whether the list holds it,
// and the folder its save games go back to, "" when none is known.
struct LastEntry {
    bool listed = false;
    std::string saveGameFolder;
};

// Entry `last`: its listed record's savegame folder, or, for an entry the
// list does not hold, the savegame folder the settings record for it.
LastEntry lastEntryOf(const IniFile& settings, const Catalogue& catalogue, int last);

// Removes what copies cut short by a crash left in the folders a launch
// writes to: the program folder (the settings file), the save folder, the
// script folder and the savegame folder of the entry launched last, into
// which a cut-short launch was backing up.
void removeCopyLeftovers(const GameFolders& game, const LastEntry& last);

// Backs up the save folder's slots into the savegame folder of the entry
// launched last: by copies, which leave the save folder as it is, or by
// moves, which take them out of it, copying those it cannot move (another
// file system). True when every slot present is safe there; with no folder
// known and slots present it says so and gives false, since the launch would
// delete them. Each slot is then in one of the two folders, never lost: those
// left in the save folder still belong to that entry. The slots' companions
// in `cleoSaves` (cleoSavesFolder) go with them.
enum class BackupMethod { Copy, Move };
bool backupLastModSaves(const std::string& saveFolder, const LastEntry& last, BackupMethod how,
                        const std::string& cleoSaves);

// The launch of entry `chosen` of `list` from `step` up to the game's start,
// `last` the entry LASTMOD named before it: empties the save folder, records the entry as LASTMOD,
// installs it, and removes the record. False, after
// saying why, when a step fails, the install included; the record then
// stays, so that the next start finishes the launch, and the game must not
// be started.
bool switchToMod(const GameFolders& game, IniFile& settings, const Catalogue& catalogue, int last, int chosen,
                 LaunchStep step);
