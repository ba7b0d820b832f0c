#include "GameFolders.h"

#include "IniFile.h"
#include "Settings.h"

TGameFolders ReadGameFolders(const TIniFile& settings)
{
    TGameFolders game;
    game.ExeFile = RecordedPath(settings.ReadString(SectionOriginal, KeyExe, Vazio));
    game.SaveFolder = RecordedFolder(settings.ReadString(SectionOriginal, KeySaveFolder, Vazio));
    game.ScriptsFolder = RecordedFolder(settings.ReadString(SectionOriginal, KeyScripts, Vazio));
    return game;
}
