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
    moved.ScriptBlockSize = 40000;
    moved.PaddingRepeats = true;
    SaveGameLayout newGame;
    newGame.Title = "";
    newGame.Total = 0;
    newGame.Progress = 0;
    newGame.Saved = {};
    const std::pair<const char*, std::string> seeds[] = {{"whole", SaveGameBytes()},
                                                         {"moved-stats", SaveGameBytes(moved)},
                                                         {"new-game", SaveGameBytes(newGame)}};
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary);
        out << bytes;
        if (!out)
            return 1;
    }
    return 0;
}
