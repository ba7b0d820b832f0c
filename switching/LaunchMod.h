#pragma once

#include "InstalledScripts.h"
#include "Processes.h"

struct GameFolders;
class IniFile;
class ListItems;

// The start-up's steps once the game is recorded, for the window and the
// command line alike: a LASTMOD that is no integer reported, the entries'
// paths made to follow a copied or moved program folder (saying so once), the
// catalogue listed, each savegame folder that is not its entry's own
// reported, what copies cut short left in the entries' folders removed, and a
// launch cut short finished.
void startUpCatalogue(const GameFolders& game, IniFile& settings, ListItems& list);

// The switch of a launch of entry `chosen` of `list`, without the game's
// start: refused while the game runs (any process that names it, or
// `startedGame`, the process the last launch started), then the
// entry's slots and script files installed in place of those of the entry
// launched last. Where the game's script files are not that entry's, the
// save folder's slots go where `filing` says, or where the player chooses
// (fileSavesOfOtherScripts). True when the game may be started; false after
// saying why.
bool switchForLaunch(const GameFolders& game, const ListItems& list, int chosen,
                     const StartedGame& startedGame, const std::optional<SavesTarget>& filing = std::nullopt);

// The launch of a double-click: the switch, then the game started. The game
// process started goes into `startedGame` (none known when it could not
// start, left as it was when the switch was refused); true when the game was
// started.
bool launchMod(const GameFolders& game, const ListItems& list, int chosen, StartedGame& startedGame,
               const std::optional<SavesTarget>& filing = std::nullopt);
