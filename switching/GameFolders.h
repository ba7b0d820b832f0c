#pragma once

#include <string>

class TIniFile;

// Where the game is, as the settings file records it: what the launch and the
// first-run setup's backup copy from and to.
struct TGameFolders {
    std::string SaveFolder;    // the game's save folder, ending with the separator
    std::string ExeFile;       // the full path of the game executable
    std::string ScriptsFolder; // the game's script folder, ending with the separator
};

// Reads EXE, SAVEFOLDER and SCRIPTS, in this order, from the settings; each
// absent one reads as "VAZIO".
TGameFolders ReadGameFolders(const TIniFile& settings);
