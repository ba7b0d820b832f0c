#include "Settings.h"

#include "Application.h"
#include "IniFile.h"
#include "IniText.h"
#include "MemIniFile.h"
#include "Paths.h"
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

int LastMod(const TIniFile& settings)
{
    return StrToInt(settings.ReadString(SectionDescription, KeyLastMod, DefaultLastMod));
}

std::string AsRecorded(const TIniValue& key)
{
    return IniValue(IniWithValue("", key.Section, key.Key, key.Value.value_or("")), key.Section, key.Key)
        .value_or(Vazio);
}

namespace {

bool NamesNothing(const std::string& value)
{
    return value.empty() || value == Vazio || value == NoValue;
}

} // namespace

std::string RecordedPath(const std::string& value)
{
    if (NamesNothing(value) || value.front() == PathDelim)
        return value;
    return ProgramFolder() + PathSep + value;
}

std::string RecordedFolder(const std::string& value)
{
    const std::string path = RecordedPath(value);
    return NamesNothing(path) || path.back() == PathDelim ? path : path + PathSep;
}

bool EntryNamesFolder(const TIniFile& settings, const std::string& folder)
{
    const TMemIniFile recorded(settings.FileName());
    for (int n = 0; n < CatalogueSize; ++n)
        for (const std::string& stem : {StemScreenshot, StemFolder, StemSaveGame}) {
            const std::string path = RecordedPath(recorded.ReadString(SectionMods, EntryKey(stem, n), ""));
            if (path == folder || path.starts_with(folder + PathSep))
                return true;
        }
    return false;
}

std::string InstanceLockFileName()
{
    return ProgramFolder() + PathSep + "Quorvane.lock";
}
