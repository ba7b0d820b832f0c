#include "Settings.h"

#include "Application.h"
#include "Files.h"
#include "IniFile.h"
#include "IniText.h"
#include "MemIniFile.h"
#include "Paths.h"
#include "StrToInt.h"

#include <algorithm>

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

namespace {

// Another program folder: one whose files a copy left behind, with its own
// settings file, or one moved away.
bool IsOtherProgramFolder(const std::string& folder)
{
    return !PathExists(folder) || (FileExists(folder + PathSep + ExtractFileName(SettingsFileName())) &&
                                   !SamePlace(folder, ProgramFolder()));
}

// `path` within the program folder, where it lies in another program folder
// and the same path is there within this one; "" otherwise. The outermost
// such folder is taken, so that a folder of the same name within the entry's
// (an entry "original" holding "original.bmp") is not mistaken for it.
struct TFollowed {
    std::string Path;
    std::string From;
};
TFollowed Followed(const std::string& path)
{
    const std::string here = ProgramFolder();
    if (path.empty() || path.front() != PathDelim || path.starts_with(here + PathSep))
        return {};
    const bool folder = path.back() == PathDelim;
    const std::string whole = folder ? path.substr(0, path.size() - 1) : path;
    for (auto at = whole.find(PathDelim, 1); at != std::string::npos; at = whole.find(PathDelim, at + 1)) {
        const std::string other = whole.substr(0, at);
        const std::string within = whole.substr(at + 1);
        if (IsOtherProgramFolder(other) && PathExists(here + PathSep + within))
            return {here + PathSep + within + (folder ? PathSep : ""), other};
    }
    return {};
}

} // namespace

std::vector<std::string> FollowProgramFolder(TIniFile& settings)
{
    const TMemIniFile recorded(settings.FileName());
    std::vector<TIniValue> values;
    std::vector<std::string> from;
    for (int n = 0; n < CatalogueSize; ++n)
        for (const std::string& stem : {StemScreenshot, StemFolder, StemSaveGame}) {
            const std::string key = EntryKey(stem, n);
            const TFollowed followed = Followed(recorded.ReadString(SectionMods, key, ""));
            if (followed.Path.empty())
                continue;
            values.push_back({SectionMods, key, followed.Path});
            if (std::find(from.begin(), from.end(), followed.From) == from.end())
                from.push_back(followed.From);
        }
    if (!values.empty())
        settings.WriteStrings(values);
    return from;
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
