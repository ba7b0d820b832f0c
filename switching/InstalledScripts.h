// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

struct GameFolders;
class Catalogue;

// The save folder's slots belong to the entry LASTMOD names only while the
// game plays that entry's script files. Other programs replace them too
// (Steam's check of the game's files, a game update, a mod put in by hand,
// another program folder), so a launch tells which entry, if any, the
// installed files are by their bytes before it files a slot under one.

// The listed entry whose own copy of the game's script file `file` (MainScm
// or ScriptImg) holds exactly the installed one's bytes, `last` compared
// first, as it is the one as a rule; -1 for none. Sizes come before bytes, so
// that an entry of other scripts costs no read.
int entryHoldingScript(const GameFolders& game, const std::string& file, const Catalogue& catalogue,
                       int last);

// The listed entry whose own copies of both script files hold the installed
// ones' bytes, `last` compared first; -1 for none.
int installedScriptsEntry(const GameFolders& game, const Catalogue& catalogue, int last);

// Where a launch files the save folder's slots when the game's script files
// are not those of the entry LASTMOD names, without asking: a listed entry's
// index, or Unsorted for a folder of their own.
struct SavesTarget {
    static constexpr int Unsorted = -1;
    int entry = Unsorted;
};

// Whether the save folder holds slots that a launch cannot file under entry
// `last` (listed) on its own: its own script files are there, and they are
// not those installed.
bool savesNeedFiling(const GameFolders& game, const Catalogue& catalogue, int last);

// What is said when they do: that entry `last`'s script files were replaced,
// and by those of entry `owner` where that is one (installedScriptsEntry).
std::string scriptsReplacedMessage(const Catalogue& catalogue, int last, int owner);

// Before a launch backs up the save folder's slots under entry `last`: where
// they need filing, they go where `target` says, or, without one, where the
// player chooses (into `last`'s folder, the entry whose script files are
// installed, ORIGINAL's, or aside). Filed elsewhere than `last`'s folder,
// they are copied there, each slot they replace kept as a version, and
// deleted from the save folder, which the launch then finds empty: at every
// moment each slot is in the save folder, still `last`'s, or filed. True when
// the launch may go on; false when the player cancelled or a step failed,
// after saying which.
bool fileSavesOfOtherScripts(const GameFolders& game, const Catalogue& catalogue, int last,
                             const std::optional<SavesTarget>& target);
