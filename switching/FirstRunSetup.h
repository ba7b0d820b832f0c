#pragma once

#include "GameFolders.h"

#include <optional>

class TIniFile;
class TOpenDialog;

// True while the game is not fully recorded: no save folder yet, or a save
// folder without the executable, as an interrupted earlier setup left it.
bool SetupNeeded(const TGameFolders& game);

// Asks where the save games and the game are, records them and backs up the
// unmodded game as entry 0 "ORIGINAL". Both answers are taken before anything
// is written, so a cancel leaves the settings file as it was; so do a chosen
// path that holds a line break and a game found running once both are known.
// Gives the game's folders as recorded; nothing in each of those cases, the
// application then ending.
std::optional<TGameFolders> FirstRunSetup(TIniFile& settings, TOpenDialog& dialog);
