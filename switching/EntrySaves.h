// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SaveLines.h"
#include "SlotVersions.h"

#include <string>
#include <vector>

// The saves of one entry as the saves window shows them and acts on them.
class EntrySaves {
public:
    // The entry whose savegame folder is `saveGameFolder`; `saveFolder` holds
    // its current copies when it is the one installed, with their companions
    // in `cleoSaves` (cleoSavesFolder), "" for a game without them.
    EntrySaves(const std::string& saveGameFolder, const std::string& saveFolder, bool installed,
               const std::string& cleoSaves);

    // Reads the slots again and gives what the window lists: each slot's
    // current copy, "in the game now" for the entry installed, and its kept
    // versions, newest first by the date inside them (newestFirst), each with
    // what the save holds, that date and its size; a slot without a copy says
    // so.
    std::vector<SlotLines> list();

    // Makes version `version` of slot n, as last listed, the slot's current
    // copy, keeping the copy it replaces; says which copy failed. A version
    // that is not a whole save, or that was made before the copy it replaces
    // (by the date and play time inside them), is brought back only once the
    // player says so.
    void bringBack(int n, int version) const;

    // Opens the folder of slot n's versions, or the entry's own folder while
    // the slot has none kept, in the file manager; says so when none could.
    void showFolder(int n) const;

    // The description pane's line for the newest of the entry's current
    // copies by the date inside them, "" when none holds one.
    std::string lastSave() const;

private:
    std::string saveGameFolder_;
    std::string saveFolder_;
    bool installed_;
    std::string cleoSaves_;
    std::vector<SlotHistory> listed_;
};
