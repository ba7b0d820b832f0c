#pragma once

#include "SaveLines.h"
#include "SlotVersions.h"

#include <string>
#include <vector>

// What the saves window lists of an entry's slots: each slot's current copy,
// "in the game now" for the entry installed, and its kept versions, newest
// first, each with when it was saved and its size; a slot without a copy says
// so.
std::vector<TSlotLines> SavesLines(const std::vector<TSlotHistory>& histories, bool installed);

// The folder of slot n's versions, or the entry's own savegame folder while the
// slot has none kept, opened in the file manager; says so when none could open it.
void ShowSlotFolder(const std::string& saveGameFolder, int n);
