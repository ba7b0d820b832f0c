// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

struct GameFolders;
class Catalogue;
class IniFile;
class OpenDialog;

// The start-up of the window and of --play and --wrap: the game's folders read
// into `game`, asked for by the first-run setup where they are not all
// recorded (refused without a display, where its file dialogs cannot show),
// then the catalogue loaded into `catalogue` (`listed` is called then), each
// savegame folder that is not its entry's own reported, a launch cut short
// finished. False when the setup was refused or cancelled.
bool startUp(IniFile& settings, OpenDialog& dialog, GameFolders& game, Catalogue& catalogue,
             const std::function<void()>& listed = {});
