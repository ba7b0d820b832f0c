// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Two launches of the kind the benchmark of that name measures ("launch",
// "switch" or "relaunch"), each prepared as it prepares a run, so that the
// flushes of the second, a launch like every measured one, can be counted
// from outside: the disk is synced right before it begins. False for an
// unknown kind or a launch that showed a message.
bool launchOnce(const std::string& kind);

// Closes the launch benchmarks' windows and removes their folders. Called
// before the application object goes: a window destroyed as the process
// exits would outlive Qt's per-thread data.
void closeLaunchPrograms();
