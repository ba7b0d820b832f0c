#pragma once

#include "SaveGame.h"
#include "SlotVersions.h"

#include <string>
#include <vector>

// A save in one line for the player: its title (else its mission key), the
// progress in whole percent (rounded down, so that 100% means all done), the
// game's day and time, the play time in hours and minutes and the date it was
// saved, each left out where the save does not hold it: "Dirt Track, 12%,
// day 3 14:05, played 13:46, saved 2026-12-21 10:15". A file that is not a
// whole save gives "not a whole save (1,234 bytes)".
std::string saveGameLine(const SaveGame& save);

// "2026-12-21 10:15".
std::string saveTimeText(const SaveTime& time);

// The saves of an entry's slots, read from their files: one line for each
// slot that has a copy or kept versions ("slot 1: Dirt Track, ..."; "slot 2:
// none" where only versions are left), and an indented line for each kept
// version below it, newest first. "" for an entry without saves.
std::string slotHistoryLines(const std::vector<SlotHistory>& histories);
