/*
 * Reads the game's three paths from one settings section; SetupNeeded takes a save folder read as
 * Vazio for a setup not done.
 */
#include "GameFolders.h"

#include "IniFile.h"
#include "Settings.h"

TGameFolders ReadGameFolders(const TIniFile& settings)
{
    TGameFolders game;
    game.ExeFile = settings.ReadString(SectionOriginal, KeyExe, Vazio);
    game.SaveFolder = settings.ReadString(SectionOriginal, KeySaveFolder, Vazio);
    game.ScriptsFolder = settings.ReadString(SectionOriginal, KeyScripts, Vazio);
    return game;
}
