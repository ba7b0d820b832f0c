// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameFolders.h"

#include <optional>

class IniFile;
class OpenDialog;

// True while no save folder is recorded: the setup records it with all its
// other keys in one write, so a save folder recorded is a setup done.
bool setupNeeded(const GameFolders& game);

// Asks where the save games and the game are, records them and backs up the
// unmodded game as entry 0 "ORIGINAL". Both answers are taken before anything
// is written, so a cancel leaves the settings file as it was; so do a chosen
// path that holds a line break, a game found running once both are known and
// a backup that is not whole, and a No to the question asked where the
// game's script files are those a MOD's folder of the program folder holds
// (an earlier catalogue's, or a removed one). An earlier backup is never overwritten: it is
// kept beside, under a dated name, which the setup's last message gives.
// Gives the game's folders as recorded; nothing in each of those cases.
std::optional<GameFolders> firstRunSetup(IniFile& settings, OpenDialog& dialog);
