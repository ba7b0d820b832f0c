// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the save reader's seeds into the folder named by its argument:
// synthetic saves from the tests' fixture, as the game lays them out.
#include "SaveGameBytes.h"

#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    SaveGameLayout moved;
    moved.scriptBlockSize = 40000;
    moved.paddingRepeats = true;
    SaveGameLayout newGame;
    newGame.title = "";
    newGame.total = 0;
    newGame.progress = 0;
    newGame.saved = {};
    const std::pair<const char*, std::string> seeds[] = {{"whole", saveGameBytes()},
                                                         {"moved-stats", saveGameBytes(moved)},
                                                         {"new-game", saveGameBytes(newGame)}};
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary);
        out << bytes;
        if (!out)
            return 1;
    }
    return 0;
}
