// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempFolder.h"

#include <cstdint>
#include <string>
#include <vector>

// A program folder as it is after a few launches: two catalogue entries, each
// folder holding a 3 MB main.scm, a 1 MB script.img and eight 200 KB save
// slots; the game's save folder holding eight slots of the entry launched
// last (entry 0); the game's script folder; and /bin/true as the game.
class LaunchFixture {
public:
    LaunchFixture();

    // The executable's path that makes the program use this folder.
    std::string exeName() const { return folder_ / "Quorvane"; }
    // Folders, each ending with a separator.
    std::string saveFolder() const { return folder_ / "save/"; }
    std::string scriptsFolder() const { return folder_ / "data/script/"; }
    std::string entryFolder(int index) const;

    // The game saving into the first `count` slots of the save folder, each
    // rewritten in place with bytes it never held before.
    void saveIntoSlots(int count);

private:
    TempFolder folder_;
    std::uint32_t seed_ = 1000;
};

// The eight save slots' names.
std::vector<std::string> saveSlotNames();
