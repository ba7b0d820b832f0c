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

// The seam in use; SetGameStarter(nullptr) goes back to starting processes.
GameStarter& currentGameStarter();
void setGameStarter(GameStarter* shell);

// Starts `file` detached, in `folder`, with no arguments and never through a
// shell command line. A name ending in ".exe" (any case) that lies in a Wine
// prefix runs with wine, WINEPREFIX set to that prefix, and never otherwise:
// with no wine, nothing starts (NoWine). One in a Steam library's game that
// the library knows goes to the Steam that lists the library: `steam
// -applaunch <id>` for the native one when steam is on PATH, `flatpak run
// com.valvesoftware.Steam -applaunch <id>` for Flatpak's when flatpak is, and
// else `xdg-open steam://rungameid/<id>` (SteamFailed when that launcher is
// missing or fails at once); any other runs with wine when wine is on PATH.
// Any other file with the executable bit runs directly, and anything else (and
// a ".exe" outside a prefix with no wine) goes to xdg-open. A launcher, which
// hands the start on, is waited for a short while, since one that fails ends
// at once. Gives the game's process as started, none known (pid 0) when a
// launcher took it; else why nothing was started.
std::variant<StartedGame, NotStarted> startGameProcess(const std::string& file, const std::string& folder);

// Runs `command`, a program and its arguments, in place of this process, with
// its environment and working folder, so that whatever waits on this process
// waits on the program. A program named without a "/" is looked up on PATH,
// or on the system's default path when PATH names no folder. Returns only
// when the program could not be run, giving the system's reason.
std::string runInPlace(const std::vector<std::string>& command);
