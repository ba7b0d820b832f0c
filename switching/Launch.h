// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "InstalledScripts.h"
#include "Processes.h"

#include <optional>

struct GameFolders;
class Catalogue;

// The launch of a catalogue entry. A launch files the installed entry's save
// games back into its folder before it installs the chosen entry's: every
// slot belongs to the entry LASTMOD names, at every moment.

// The switch of a launch of entry `chosen`, without the game's start: refused
// while the game runs (any process that names it, or `startedGame`, the
// process the last launch started), then the entry's slots and script files
// installed in place of those of the entry launched last; for that entry
// itself, a relaunch, which only backs up and fills in. Where the game's
// script files are not that entry's, the save folder's slots go where
// `filing` says, or where the player chooses (fileSavesOfOtherScripts). The
// game's CLEO folder is looked for again, once. True when the game may be
// started; false after saying why.
bool switchForLaunch(const GameFolders& recorded, const Catalogue& catalogue, int chosen,
                     const StartedGame& startedGame, const std::optional<SavesTarget>& filing = std::nullopt);

// The launch of a double-click: the switch, then the game started. The game
// process started goes into `startedGame` (none known when it could not
// start, left as it was when the switch was refused); true when the game was
// started.
bool launchMod(const GameFolders& game, const Catalogue& catalogue, int chosen, StartedGame& startedGame,
               const std::optional<SavesTarget>& filing = std::nullopt);
