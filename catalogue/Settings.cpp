#include "Settings.h"

#include "Application.h"
#include "IniFile.h"
#include "IniText.h"
#include "Paths.h"
#include "StrToInt.h"

std::string EntryKey(const std::string& stem, int index)
{
    return stem + IntToStr(index);
}

std::string SettingsFileName()
{
    return ChangeFileExt(Application.ExeName(), ".INI");
}

TIniFile OpenSettings()
{
    return TIniFile(SettingsFileName());
}

std::string AsRecorded(const TIniValue& key)
{
    return IniValue(IniWithValue("", key.Section, key.Key, key.Value), key.Section, key.Key).value_or(Vazio);
}

std::string InstanceLockFileName()
{
    return ProgramFolder() + PathSep + "Quorvane.lock";
}
