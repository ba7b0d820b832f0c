// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemoveMod.h"

#include "Application.h"
#include "Catalogue.h"
#include "CatalogueEntry.h"
#include "CatalogueLoading.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "IniFile.h"
#include "IniSnapshot.h"
#include "LaunchRecord.h"
#include "Messages.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "Progress.h"
#include "Prompts.h"
#include "Settings.h"
#include "SettingsInteger.h"
#include "SlotVersions.h"
#include "Text.h"

#include <vector>

namespace {

// Room left in a file name for the time and a number after it.
constexpr std::size_t MaxNameBytes = 200;

bool removable(int index, int last, const std::string& name)
{
    if (index == OriginalEntry) {
        showMessage(MsgOriginalNotRemovable);
        return false;
    }
    if (index == last) {
        showMessage(msgInstalledNotRemovable(name));
        return false;
    }
    // A launch record names its entry by its place in the list, which the
    // removal of an entry before it, or of that entry, would give to another.
    const LaunchRecord record = readLaunchRecord();
    if (record.found == LaunchRecord::State::Unreadable ||
        (record.found == LaunchRecord::State::Found && record.entry >= index)) {
        showMessage(msgLaunchWaitsAtRemoval(name));
        return false;
    }
    return true;
}

int savesIn(const std::string& saveGameFolder)
{
    int saves = 0;
    for (const std::string& slot : slotFilesIn(saveGameFolder))
        saves += isRegularFile(slot) ? 1 : 0;
    return saves;
}

int keptVersionsIn(const std::string& saveGameFolder)
{
    int versions = 0;
    for (int n = 1; n <= SaveSlotCount; ++n)
        versions += static_cast<int>(slotVersions(saveGameFolder, n).size());
    return versions;
}

// Each key of entries index to CatalogueSize - 2 takes its value from the
// next entry, absent where that one lacks it; the last entry's keys go.
std::vector<IniChange> entriesMovedUp(const IniFile& settings, int index, int last)
{
    const IniSnapshot recorded(settings.fileName());
    std::vector<IniChange> values;
    for (int n = index; n < CatalogueSize; ++n)
        for (const std::string& stem : EntryStems)
            values.push_back(
                {SectionMods, entryKey(stem, n),
                 n + 1 < CatalogueSize ? recorded.value(SectionMods, entryKey(stem, n + 1)) : std::nullopt});
    if (last > index && last < CatalogueSize)
        values.push_back({SectionDescription, KeyLastMod, intToStr(last - 1)});
    return values;
}

// A name as a folder name can hold it: no separator, not too long, and no
// character cut in two, which file managers cannot show.
std::string asFolderName(const std::string& name)
{
    return cutOnCharacter(withSeparatorsReplaced(name, '_'), MaxNameBytes);
}

// The folder goes where the program's own folders are kept aside, dated; a
// folder that another entry still names, or that lies elsewhere, stays.
void keepFolderAside(const IniFile& settings, const std::string& saveGameFolder, const std::string& name)
{
    const std::string folder = folderOf(saveGameFolder);
    if (folderOf(folder) != programFolder() || !isFolder(folder) || entryNamesFolder(settings, folder))
        return;
    const std::string removed = withAddedSeparator(programFolder()) + RemovedFolderName;
    createDir(removed);
    const std::string aside = datedFreeName(joinPath(removed, asFolderName(name) + " "), "");
    if (const int error = renameWithoutReplacing(folder, aside))
        showMessage(msgRemovedFolderNotMoved(folder, systemReason(error)));
}

} // namespace

void removeMod(Catalogue& catalogue, int index)
{
    if (index < 0)
        return;
    IniFile settings = openSettings();
    const int last = lastMod(settings);
    const std::string name = catalogue.at(index).name;
    const std::string saveGameFolder = catalogue.at(index).saveGameFolder;
    if (!removable(index, last, name) ||
        !confirm(msgConfirmRemove(name, savesIn(saveGameFolder), keptVersionsIn(saveGameFolder))))
        return;
    const ProgressStep step(msgProgressRemove(name));
    // The one write is the removal: a crash before it leaves the entry, after
    // it only the folder still in its place.
    settings.writeStrings(entriesMovedUp(settings, index, last));
    keepFolderAside(settings, saveGameFolder, name);
    loadCatalogue(settings, catalogue);
}
