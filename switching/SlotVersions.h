// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Files.h"

#include <string>
#include <vector>

// The copies of an entry's save slots that a backup or a bring-back replaced,
// kept in the entry's savegame folder rather than lost, one folder per slot:
// versions/GTASAsf4.b/2026-12-21T10-15-03.b. They are ordered by their
// names, each run of digits read as the number it spells, and each is named
// after the moment it was kept, unless that would not sort after every name
// kept before it (the clock went back, or named one this second already):
// it then takes the newest name with the next counter after it,
// "2026-12-21T10-15-03_001.b". So the order is the order they were kept in.
inline constexpr int KeptVersionsPerSlot = 10;

// The folder of slot n's versions in `saveGameFolder`, ending with the separator.
std::string slotVersionsFolder(const std::string& saveGameFolder, int n);

// A path, which no file holds yet, for a version of slot n kept now: it
// sorts after every version of the slot.
std::string newSlotVersion(const std::string& saveGameFolder, int n);

// The versions of slot n, newest first.
std::vector<std::string> slotVersions(const std::string& saveGameFolder, int n);

// A version's CLEO companion, where the slot had one, is kept beside it under
// its name with the extension ".cleo" (FileTransfer.h), and goes with it.

// True when both companions are absent, or hold the same bytes.
bool sameCompanions(const std::string& companion, const std::string& other);

// The version of slot n that holds exactly the bytes of `file`, and, where
// `companion` is a file, the companion's too ("" for none): a slot without
// its state loses nothing to a version of the same bytes with one.
std::string keptVersionHolding(const std::string& saveGameFolder, int n, const std::string& file,
                               const std::string& companion = "");

// Once a version of slot n was kept: drops it when another version holds
// the same bytes, its companion's included, since those are kept already,
// and the oldest beyond the newest KeptVersionsPerSlot, each with its
// companion.
void pruneSlotVersions(const std::string& saveGameFolder, int n);

// The folder, in the program folder, whose dated folders hold the slots a
// launch filed aside ("unsorted/<time>/"), each with its companion beside it
// as in an entry's folder.
std::string unsortedFolder();

// "unsorted/<time>", the folder a copy filed aside lies in, as the player
// finds it in the program folder.
std::string keptAsideName(const std::string& copy);

// What the player sees of slot n of an entry: its current copy, absent when
// it has none (or, for the entry installed, the game's copy in the save
// folder), its kept versions, newest first, and after them the copies of
// slot n filed aside, which belong to no entry and so are every entry's to
// bring back.
struct SlotHistory {
    int slot = 0;
    std::string current;
    FileStamp currentStamp;
    std::vector<std::string> versions;
    std::vector<FileStamp> versionStamps;
    // versions[ownVersions] on are copies filed aside.
    std::size_t ownVersions = 0;
};

// The eight slots of the entry whose savegame folder is `saveGameFolder`;
// `saveFolder` holds the current copies when the entry is the one installed.
std::vector<SlotHistory> slotHistories(const std::string& saveGameFolder, const std::string& saveFolder,
                                       bool installed);
