// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the stand-in game (tests/fakegame), started in its folder `game`,
// recorded and what it is asked to do.

// One start of the game: its working folder and the script files it found.
struct GameRun {
    std::string folder;
    std::string mainScm;
    std::string scriptImg;
};

// Every start recorded so far, whole lines only.
std::vector<GameRun> gameRunsIn(const std::string& game);

// Makes the next start save `content` into slot n of `saves`, as a player would.
void requestSave(const std::string& game, const std::string& saves, int n, const std::string& content);
// Whether a requested save is still to be made.
bool saveRequested(const std::string& game);
