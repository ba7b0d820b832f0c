// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "InstalledScripts.h"
#include "Processes.h"

#include <functional>
#include <optional>
#include <string>

struct GameFolders;
class Catalogue;
class IniFile;
class OpenDialog;

// The launch of a catalogue entry, and the start-up that lists the catalogue
// and finishes a launch a crash cut short. A launch files the installed
// entry's save games back into its folder before it installs the chosen
// entry's: every slot belongs to the entry LASTMOD names, at every moment.

// The start-up of the window and of --play and --wrap: the game's folders read
// into `game`, asked for by the first-run setup where they are not all
// recorded (refused without a display, where its file dialogs cannot show),
// then the catalogue loaded into `catalogue` (`listed` is called then), each
// savegame folder that is not its entry's own reported, a launch cut short
// finished. False when the setup was refused or cancelled.
bool startUp(IniFile& settings, OpenDialog& dialog, GameFolders& game, Catalogue& catalogue,
             const std::function<void()>& listed = {});

// The checks before entry `chosen`'s saves are touched: it names a savegame
// folder, that folder and the save folder exist (a disk not mounted must not
// pass for a folder without saves), and, given `last`, the entry launched
// last, the savegame folders of both are each their own. False after saying why.
bool entryFoldersUsable(const std::string& saveFolder, const Catalogue& catalogue, int chosen,
                        std::optional<int> last = std::nullopt);

// The switch of a launch of entry `chosen`, without the game's start: refused
// while the game runs (any process that names it, or `startedGame`, the
// process the last launch started), then the entry's slots and script files
// installed in place of those of the entry launched last; for that entry
// itself, a relaunch, which only backs up and fills in. Where the game's
// script files are not that entry's, the save folder's slots go where
// `filing` says, or where the player chooses (fileSavesOfOtherScripts). True
// when the game may be started; false after saying why.
bool switchForLaunch(const GameFolders& game, const Catalogue& catalogue, int chosen,
                     const StartedGame& startedGame, const std::optional<SavesTarget>& filing = std::nullopt);

// The launch of a double-click: the switch, then the game started. The game
// process started goes into `startedGame` (none known when it could not
// start, left as it was when the switch was refused); true when the game was
// started.
bool launchMod(const GameFolders& game, const Catalogue& catalogue, int chosen, StartedGame& startedGame,
               const std::optional<SavesTarget>& filing = std::nullopt);
