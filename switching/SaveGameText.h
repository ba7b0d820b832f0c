// SPDX-License-Identifier: GPL-3.0-or-later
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

// The same without the date, as the saves window shows beside it; "not a
// whole save" for a file that is not one.
std::string saveGameWhat(const SaveGame& save);

// The line of the description pane for an entry's newest save: "Last save:
// Dirt Track, 12%, played 13:46".
std::string lastSaveLine(const SaveGame& save);

// "2026-12-21 10:15".
std::string saveTimeText(const SaveTime& time);

// The order in which to list an entry's kept versions of one slot, given in
// the order they were kept, newest first: each save that holds its date
// takes the place of one that does, newest date first (the kept order for
// the same date); any other stays in its place.
std::vector<std::size_t> newestFirst(const std::vector<SaveGame>& saves);

// True when `save` holds a later date than `other`, or `other` holds none.
bool savedAfter(const SaveGame& save, const SaveGame& other);

// The saves of an entry's slots, read from their files: one line for each
// slot that has a copy or kept versions ("slot 1: Dirt Track, ..."; "slot 2:
// none" where only versions are left), and an indented line for each kept
// version below it, newest first as the saves window lists them. "" for an
// entry without saves.
std::string slotHistoryLines(const std::vector<SlotHistory>& histories);
