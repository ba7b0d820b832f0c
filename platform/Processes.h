#pragma once

#include <string>

// Whether the game runs, from one pass over /proc that reads each process's
// command line only. A live process of the current user counts when it is
// `startedPid` (0 for none), or when an argument of its command line names the
// file of `exeFile`: that file name whole, at the argument's start or after a
// "/" or "\", ending the argument or followed by a space, letter case aside.
// So a native start ("/games/sa/gta_sa.exe"), Wine's own form of the process
// ("C:\Games\gta_sa.exe", "Z:\home\me\sa\GTA_SA.EXE") and the launchers that
// wait for it (wine, Proton, Steam's reaper, which name it as an argument)
// count, and "gta_sa.exe.bak" or "my_gta_sa.exe" do not. An exited process, a
// zombie or another user's never counts, nor this process and its ancestors.
bool GameRunning(const std::string& exeFile, long startedPid);
