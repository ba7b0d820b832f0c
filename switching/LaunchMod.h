#pragma once

#include "Processes.h"

#include <functional>

struct GameFolders;
class IniFile;
class Catalogue;

// The start-up's steps once the game is recorded, for the window and the
// command line alike: a LASTMOD that is no integer reported, the entries'
// paths made to follow a copied or moved program folder (saying so once), the
// catalogue listed, each savegame folder that is not its entry's own
// reported, what copies cut short left in the entries' folders removed, and a
// launch cut short finished. `listed` is called once the catalogue is loaded,
// before the steps after it say anything.
void startUpCatalogue(const GameFolders& game, IniFile& settings, Catalogue& catalogue,
                      const std::function<void()>& listed = {});

// The switch of a launch of entry `chosen` of `list`, without the game's
// start: refused while the game runs (any process that names it, or
// `startedGame`, the process the last launch started), then the
// entry's slots and script files installed in place of those of the entry
// launched last. True when the game may be started; false after saying why.
bool switchForLaunch(const GameFolders& game, const Catalogue& catalogue, int chosen,
                     const StartedGame& startedGame);

// The launch of a double-click: the switch, then the game started. The game
// process started goes into `startedGame` (none known when it could not
// start, left as it was when the switch was refused); true when the game was
// started.
bool launchMod(const GameFolders& game, const Catalogue& catalogue, int chosen, StartedGame& startedGame);
