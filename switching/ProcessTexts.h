#pragma once

#include <string>

class TIniFile;

// The settings that the main window's activation loads, for the whole run.
inline std::string SaveFolder;    // the game's save folder, ending with the separator
inline std::string ExeFile;       // the full path of the game executable
inline std::string ScriptsFolder; // the game's script folder, ending with the separator
inline std::string LastMod;       // the list index of the entry launched last, as decimal text

// Reads ExeFile, SaveFolder and ScriptsFolder, in this order, from the settings.
void ReadGameFolders(const TIniFile& settings);
