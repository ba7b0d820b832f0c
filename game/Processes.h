// SPDX-License-Identifier: GPL-3.0-or-later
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

// Whether the game `exeFile` runs, from one pass over /proc of this user's
// processes. A live process counts when it is `started` (same pid and start
// time) or when an argument with the game's file name (letter case aside)
// names the game's file, as Wine would find it: a Unix path (links followed,
// relative to the process's folder) or a Windows path through the drive
// links of the process's Wine prefix. So the game under Wine or Proton and the
// launchers that wait for it count; another copy, "gta_sa.exe.bak", a zombie,
// another user's process, and this program and its ancestors never do.
bool gameRunning(const std::string& exeFile, const StartedGame& started);
