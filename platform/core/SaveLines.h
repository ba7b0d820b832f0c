// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the saves window lists, as the mod switching words it and the window
// shows it: for each slot, its current copy and below it its kept versions.

// One copy of a slot: which it is, the game it holds, when the game saved
// it, its size.
struct SaveLine {
    std::string what;
    std::string game;
    std::string saved;
    std::string size;
};

struct SlotLines {
    int slot = 0;
    SaveLine current;
    std::vector<SaveLine> versions;
};
