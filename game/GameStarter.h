// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Processes.h"

#include <string>
#include <variant>
#include <vector>

// Why a start started nothing.
struct NotStarted {
    enum class Reason {
        NothingStartsIt, // no program here starts the file, or it did not start
        NoWine,          // a game in a Wine prefix, and no wine to run it there
        SteamFailed,     // what hands the game to Steam is missing or failed
    };
    Reason why = Reason::NothingStartsIt;
    // NoWine: the prefix; SteamFailed: what failed, as "xdg-open ended with
    // exit status 3".
    std::string detail;
};

// What a start gave: the id of the game's process started (0 when unknown, or
// when a launcher was started that hands the start on), or why nothing was.
using StartOutcome = std::variant<long, NotStarted>;

// Every start of the game goes through this one seam, so a test can record
// what was started instead of starting it. The default starts processes.
class GameStarter {
public:
    virtual ~GameStarter() = default;

    // Starts `file` detached, in `folder`, with no arguments.
    virtual StartOutcome startDetached(const std::string& file, const std::string& folder) = 0;
};

// The seam in use; setGameStarter(nullptr) goes back to starting processes.
GameStarter& currentGameStarter();
void setGameStarter(GameStarter* shell);

// Starts `file` detached, in `folder`, with no arguments and never through a
// shell, by the means that runs it where it saves: wine in its own prefix, the
// Steam that lists its library, the file itself, or xdg-open (the rules are in
// CONTRIBUTING, "Starting the game"). Gives the game's process, pid 0 when a
// launcher took the start; else why nothing was started: NoWine for a game in
// a Wine prefix with no wine, SteamFailed when the launcher that hands it to
// Steam is missing or fails at once.
std::variant<StartedGame, NotStarted> startGameProcess(const std::string& file, const std::string& folder);

// Runs `command`, a program and its arguments, in place of this process, with
// its environment and working folder, so that whatever waits on this process
// waits on the program. A program named without a "/" is looked up on PATH,
// or on the system's default path when PATH names no folder. Returns only
// when the program could not be run, giving the system's reason.
std::string runInPlace(const std::vector<std::string>& command);
