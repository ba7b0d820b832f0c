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
// is written, so a cancel leaves the settings file as it was. A chosen path
// that holds a line break is refused as a cancel is. Gives the game's folders
// as recorded; nothing when the user cancelled and the application is ending.
std::optional<TGameFolders> FirstRunSetup(TIniFile& settings, TOpenDialog& dialog);
