#pragma once

#include "Processes.h"

#include <optional>
#include <string>

// Every start of the game goes through this one seam, so a test can record
// what was started instead of starting it. The default starts processes.
class TShell {
public:
    virtual ~TShell() = default;

    // Starts `file` detached, in `folder`, with no arguments: the id of the
    // game's process started (0 when unknown, or when a launcher was started
    // that hands the start on), nothing when nothing was started.
    virtual std::optional<long> ShellExecuteOpen(const std::string& file, const std::string& folder) = 0;
};

// The seam in use; SetShell(nullptr) goes back to starting processes.
TShell& Shell();
void SetShell(TShell* shell);

// Starts `file` detached, in `folder`, with no arguments and never through a
// shell command line. A name ending in ".exe" (any case) that lies in a Wine
// prefix runs with wine, WINEPREFIX set to that prefix; one in a Steam
// library's game that the library knows goes to the Steam that lists the
// library: `steam -applaunch <id>` for the native one when steam is on PATH,
// `flatpak run com.valvesoftware.Steam -applaunch <id>` for Flatpak's when
// flatpak is, and else `xdg-open steam://rungameid/<id>`; any other runs with
// wine when wine is on PATH. Any other file with the executable bit runs
// directly, and anything else (and a ".exe" with no wine) goes to xdg-open.
// Gives the game's process as started, none known (pid 0) when a launcher
// took it; nothing when nothing could be started: no program to start it
// with, or a process that did not start.
std::optional<TStartedGame> ShellExecuteOpen(const std::string& file, const std::string& folder);
