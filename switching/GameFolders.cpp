#include "GameFolders.h"

#include "IniFile.h"
#include "Settings.h"

GameFolders readGameFolders(const IniFile& settings)
{
    GameFolders game;
    game.exeFile = recordedPath(settings.readString(SectionOriginal, KeyExe, AbsentValue));
    game.saveFolder = recordedFolder(settings.readString(SectionOriginal, KeySaveFolder, AbsentValue));
    game.scriptsFolder = recordedFolder(settings.readString(SectionOriginal, KeyScripts, AbsentValue));
    return game;
}
