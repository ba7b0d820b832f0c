#include "Settings.h"

#include "Application.h"
#include "IniFile.h"
#include "StrToInt.h"

std::string EntryKey(const std::string& stem, int index)
{
    return stem + IntToStr(index);
}

std::string SettingsFileName()
{
    return ProgramFile(".INI");
}

TIniFile OpenSettings()
{
    return TIniFile(SettingsFileName());
}
