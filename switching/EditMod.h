// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Processes.h"

#include <string>
#include <vector>

class Catalogue;
class OpenDialog;
struct GameFolders;

// Edits of catalogue entry `index` (-1: none selected, nothing happens). Each
// asks for what it changes, a cancel changing nothing, makes one write of the
// settings file at most, and keeps what it replaces in the entry's mod folder
// as "<file>.<time>.previous", never deleted. An edit that writes the
// settings file then loads the list again from it.

// A new name, asked for again until nameAccepted (AddMod.h) takes it.
void renameMod(Catalogue& catalogue, int index);

// A new whole description, from a text file chosen or typed: kept as the
// mod folder's description file, its first line as the entry's DESCRIPTION.
// The description shown so far is kept first, whether it had a file or only
// its line in the settings.
void describeModFromFile(Catalogue& catalogue, int index, OpenDialog& dialog);
void describeModTyped(Catalogue& catalogue, int index);

// A new screenshot, a Windows bitmap checked before anything changes, copied
// into the mod folder as the import copies it; the entry's SCREENSHOT then
// names that copy.
void changeModScreenshot(Catalogue& catalogue, int index, OpenDialog& dialog);

// New script files from the folder of the file chosen, both copied into the
// mod folder, which the settings go on naming; refused, changing nothing,
// when that folder lacks either. Refused while the game runs
// when the entry is the one launched last: the game has its scripts loaded
// and the next launch installs them.
void changeModScripts(Catalogue& catalogue, int index, OpenDialog& dialog, const GameFolders& game,
                      const StartedGame& startedGame);

// The copies of `file` that edits replaced in the mod folder `folder`, kept
// as "<file>.<time>.previous".
std::vector<std::string> replacedCopies(const std::string& folder, const std::string& file);
