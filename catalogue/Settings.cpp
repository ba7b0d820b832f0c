// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "Application.h"
#include "Files.h"
#include "IniFile.h"
#include "IniSnapshot.h"
#include "IniText.h"
#include "Paths.h"
#include "SettingsInteger.h"

#include <algorithm>

std::string entryKey(const std::string& stem, int index)
{
    return stem + intToStr(index);
}

std::string settingsFileName()
{
    return programFile(".INI");
}

IniFile openSettings()
{
    return IniFile(settingsFileName());
}

int lastMod(const IniFile& settings)
{
    return parseSettingsInteger(settings.readString(SectionDescription, KeyLastMod, DefaultLastMod));
}

std::string asRecorded(const IniChange& key)
{
    return iniValue(iniWithValue("", key.section, key.key, key.value.value_or("")), key.section, key.key)
        .value_or(AbsentValue);
}

namespace {

bool namesNothing(const std::string& value)
{
    return value.empty() || value == AbsentValue || value == NoValue;
}

} // namespace

std::string recordedPath(const std::string& value)
{
    if (namesNothing(value) || isAbsolutePath(value))
        return value;
    return joinPath(programFolder(), value);
}

std::string recordedFolder(const std::string& value)
{
    const std::string path = recordedPath(value);
    return namesNothing(path) ? path : withTrailingSeparator(path);
}

namespace {

// Another program folder: one whose files a copy left behind, with its own
// settings file, or one moved away.
bool isOtherProgramFolder(const std::string& folder)
{
    return !pathExists(folder) || (isRegularFile(joinPath(folder, fileNameOf(settingsFileName()))) &&
                                   !samePlace(folder, programFolder()));
}

// `path` within the program folder, where it lies in another program folder
// and the same path is there within this one; "" otherwise. The outermost
// such folder is taken, so that a folder of the same name within the entry's
// (an entry "original" holding "original.bmp") is not mistaken for it.
struct FollowedPath {
    std::string path;
    std::string from;
};
FollowedPath followed(const std::string& path)
{
    const std::string here = programFolder();
    if (!isAbsolutePath(path) || path.starts_with(withTrailingSeparator(here)))
        return {};
    // A folder's path ends with the separator, which it keeps.
    const bool folder = fileNameOf(path).empty();
    for (const PathSplit& split : pathSplits(folder ? folderOf(path) : path))
        if (isOtherProgramFolder(split.folder) && pathExists(joinPath(here, split.within))) {
            const std::string inHere = joinPath(here, split.within);
            return {folder ? withAddedSeparator(inHere) : inHere, split.folder};
        }
    return {};
}

} // namespace

std::vector<std::string> followProgramFolder(IniFile& settings)
{
    const IniSnapshot recorded(settings.fileName());
    std::vector<IniChange> values;
    std::vector<std::string> from;
    for (int n = 0; n < CatalogueSize; ++n)
        for (const std::string& stem : {StemScreenshot, StemFolder, StemSaveGame}) {
            const std::string key = entryKey(stem, n);
            const FollowedPath moved = followed(recorded.readString(SectionMods, key, ""));
            if (moved.path.empty())
                continue;
            values.push_back({SectionMods, key, moved.path});
            if (std::find(from.begin(), from.end(), moved.from) == from.end())
                from.push_back(moved.from);
        }
    if (!values.empty())
        settings.writeStrings(values);
    return from;
}

bool entryNamesFolder(const IniFile& settings, const std::string& folder)
{
    const IniSnapshot recorded(settings.fileName());
    for (int n = 0; n < CatalogueSize; ++n)
        for (const std::string& stem : {StemScreenshot, StemFolder, StemSaveGame}) {
            const std::string path = recordedPath(recorded.readString(SectionMods, entryKey(stem, n), ""));
            if (path == folder || path.starts_with(withTrailingSeparator(folder)))
                return true;
        }
    return false;
}

std::string instanceLockFileName()
{
    return joinPath(programFolder(), "Quorvane.lock");
}
