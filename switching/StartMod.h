#pragma once

#include "LaunchRecord.h"
#include "Processes.h"

#include <optional>
#include <string>

struct GameFolders;
class CatalogueEntry;
class IniFile;
class Catalogue;

// True when the record names a folder for its save games. Otherwise, once
// launched, the slots the game saves would have no folder to go back to, so
// it says so and gives false.
bool requireSaveGameFolder(const CatalogueEntry& mod);

// True when the savegame folders of list entry `chosen` and of entry `last`,
// the one launched last, where the list holds it, are each their own: neither
// the game's save folder nor, under any spelling, the folder of another
// listed entry. Otherwise a launch would delete an entry's slots with the
// save folder's, or file them over another entry's: it says so and gives
// false.
bool saveGameFoldersApart(const std::string& saveFolder, const Catalogue& catalogue, int chosen, int last);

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

// At start-up: removes what copies cut short left in the entries' folders
// and their versions folders, each listed entry's and each folder in the
// program folder, where an import killed half-way leaves one no entry names.
void removeEntryLeftovers(const Catalogue& catalogue);

// Backs up the save folder's slots into the savegame folder of the entry
// launched last: by copies, which leave the save folder as it is, or by
// moves, which take them out of it, copying those it cannot move (another
// file system). True when every slot present is safe there; with no folder
// known and slots present it says so and gives false, since the launch would
// delete them. Each slot is then in one of the two folders, never lost: those
// left in the save folder still belong to that entry.
enum class BackupMethod { Copy, Move };
bool backupLastModSaves(const std::string& saveFolder, const LastEntry& last, BackupMethod how);

// True when the save folder and the savegame folder of the entry to be
// installed are folders that exist. A disk not mounted must not pass for a
// folder without saves: the slots installed or backed up would be filed
// under the wrong entry once it is back. Otherwise it names the folder and
// gives false.
bool requireFoldersPresent(const std::string& saveFolder, const CatalogueEntry& mod);

// The launch of entry `chosen` up to its journal: the last entry's slots
// backed up, by moves where every one of them can be moved, otherwise by
// copies, and the journal begun at step Empty. The journal is written before
// the first move, and after the copies, so that a launch refused for a failed
// copy leaves everything as it was. False, after saying why, when a slot is
// not safely backed up: the slots moved are then back in the save folder and
// the journal is removed. A failed journal write raises its error.
bool backUpAndBeginLaunch(const std::string& saveFolder, const LastEntry& last, int chosen);

// Deletes the save folder's slots and flushes the deletes, and the moves out
// of it, to disk. False,
// after saying so, when some could not be deleted or the deletes flushed:
// those still belong to the entry launched last.
bool emptySaveFolder(const std::string& saveFolder);

// A launch refused before LASTMOD names its entry: every slot is then with
// the entry LASTMOD names, in the save folder or in its folder, and the
// journal is removed so that no later start carries the launch out unasked.
void abandonLaunch();

// Records that the launch of entry `chosen` begins, before its first change:
// the journal at step Empty. A failed write raises its error and leaves no
// journal.
void beginLaunchRecord(int chosen);

// Installs the record's save slots and script files into the emptied save
// and script folders, saying which copies failed; true when all were made.
// A script file of the game's whose bytes are no listed entry's (`last`, the
// entry LASTMOD named before the launch, is compared first) is first copied
// into "kept scripts/<time>/" in the program folder, said once; when that
// fails, no script file is replaced.
bool installMod(const GameFolders& game, const CatalogueEntry& mod, const Catalogue& catalogue, int last);

// The launch of entry `chosen` of `list` from `step` up to the game's start,
// `last` the entry LASTMOD named before it: empties the save folder, records the entry as LASTMOD,
// installs it, and removes the journal. False, after
// saying why, when a step fails, the install included; the journal then
// stays, so that the next start finishes the launch, and the game must not
// be started.
bool switchToMod(const GameFolders& game, IniFile& settings, const Catalogue& catalogue, int last, int chosen,
                 LaunchStep step);

// At start-up, once the catalogue is listed: a journal still there is a
// launch cut short, finished here from its step, without starting the game,
// and then the entry now installed is named. A journal that cannot be read,
// or names an entry the list does not hold, is left in place and reported.
void finishInterruptedLaunch(const GameFolders& game, IniFile& settings, const Catalogue& catalogue);

// The launch of the entry launched last, while no launch cut short waits to
// be finished: the save folder's slots are already its own, so they are backed
// up by copies, and its slots missing from the save folder and its script
// files installed, each copy left out where it would change nothing. Nothing is deleted and LASTMOD stays
// as it is, so a crash at any moment leaves every slot with that entry, and no
// journal is needed. False, after saying why, when a slot is not safely backed
// up, the save folder then as it was, or when the install fails, which
// leaves a journal at its install step for the next start to finish.
bool relaunchMod(const GameFolders& game, const LastEntry& last, const Catalogue& catalogue, int chosen);

// Starts the game; says so when it could not start. Gives the game process
// started (pid 0 when a launcher took it), nothing when none was started.
std::optional<StartedGame> startGame(const GameFolders& game);
