/*
 * Fills three of the shared path strings from one settings section, passing Vazio as each
 * fallback.
 */
#include "ProcessTexts.h"

#include "IniFile.h"
#include "Settings.h"

void ReadGameFolders(const TIniFile& settings)
{
    ExeFile = settings.ReadString(SectionOriginal, KeyExe, Vazio);
    SaveFolder = settings.ReadString(SectionOriginal, KeySaveFolder, Vazio);
    ScriptsFolder = settings.ReadString(SectionOriginal, KeyScripts, Vazio);
}
