// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Catalogue;

// Removes catalogue entry `index` (-1: none selected, nothing happens) once
// the user confirms it, told how many save games and kept versions its folder
// holds. Entry 0, the unmodded game, and the entry launched last, whose saves
// are in the save folder, are refused with a message. The entries after it
// move up one place, and LASTMOD with its entry, in one write of the settings
// file; then the entry's savegame folder, when it lies beside the program and
// no other entry names it, is moved into "removed/<name> <time>" there, a
// folder elsewhere staying where it is. Nothing is deleted. The list is then
// loaded again from the settings file.
void removeMod(Catalogue& catalogue, int index);
