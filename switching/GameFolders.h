// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class IniFile;

// Where the game is, as the settings file records it: what the launch and the
// first-run setup's backup copy from and to.
struct GameFolders {
    std::string saveFolder;    // the game's save folder, ending with the separator
    std::string exeFile;       // the full path of the game executable
    std::string scriptsFolder; // the game's script folder, ending with the separator
    // CLEO's folder of per-slot state files as cleoSavesFolder found it when
    // these were read: one launch looks once, so that all its steps agree.
    std::string cleoSaves;
};

// Reads EXE, SAVEFOLDER and SCRIPTS, in this order, from the settings; each
// absent one reads as "VAZIO". CLEO's folder is looked for in the game's.
GameFolders readGameFolders(const IniFile& settings);

// CLEO's folder of per-slot state files in the game folder (the executable's),
// cleo/cleo_saves/ found letter case aside as Wine finds it, ending with the
// separator; "" where the game has none, and the slots then travel alone.
// Looked for on disk at each call: the player may install CLEO at any time.
std::string cleoSavesFolder(const GameFolders& game);
