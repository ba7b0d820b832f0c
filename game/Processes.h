#pragma once

#include <string>

// The game process a launch started, known by its id and its start time
// (clock ticks since boot), so that a process given the same id later is not
// taken for it. A pid of 0 is none known.
struct StartedGame {
    long pid = 0;
    unsigned long long startTime = 0;
};

// The start time of process `pid`, 0 when it has ended.
unsigned long long startTimeOf(long pid);

// Whether the game `exeFile` runs, from one pass over /proc of the current
// user's processes. A live process counts when it is `started` with its
// recorded start time, or when an argument names the game's file itself: a
// Unix path that is the same file (links followed, a relative path taken
// from the process's working folder; one not found as typed is taken as Wine
// takes it, "\" a separator too and the file's name letter case aside), or a
// Windows path ("C:\...", "Z:\...") that the drive links (dosdevices) of the
// process's own Wine prefix (its WINEPREFIX, else ~/.wine) map to that file,
// letter case aside (ASCII), as Wine finds files. Only arguments whose file
// name is the game's, letter case aside, are looked at: a whole argument, or
// its start up to a space after that name, for a program that rewrote its
// command line into one. So the game under Wine or Proton and
// the launchers that wait for it (wine, Proton, Steam's reaper) count, while
// another copy of the game, a file of that name elsewhere, "gta_sa.exe.bak",
// a zombie, another user's process, and this program and its ancestors never
// do.
bool gameRunning(const std::string& exeFile, const StartedGame& started);
