#pragma once

#include <string>
#include <vector>

// What the saves window lists, as the mod switching words it and the window
// shows it: for each slot, its current copy and below it its kept versions.

// One copy of a slot: what it is, when it was saved, its size.
struct TSaveLine {
    std::string What;
    std::string Saved;
    std::string Size;
};

struct TSlotLines {
    int Slot = 0;
    TSaveLine Current;
    std::vector<TSaveLine> Versions;
};
