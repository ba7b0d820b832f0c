#include "RemoveMod.h"

#include "Application.h"
#include "CatalogueLoading.h"
#include "Dialogs.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "IniFile.h"
#include "LaunchJournal.h"
#include "ListItems.h"
#include "MemIniFile.h"
#include "Messages.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "Settings.h"
#include "SlotVersions.h"
#include "StartMod.h"
#include "StrToInt.h"
#include "TGTAMod.h"
#include "Text.h"

#include <vector>

namespace {

const std::string RemovedFolderName = "removed";
// Room left in a file name for the time and a number after it.
constexpr std::size_t MaxNameBytes = 200;

bool Removable(int index, int last, const std::string& name)
{
    if (index == 0) {
        ShowMessage(MsgOriginalNotRemovable);
        return false;
    }
    if (index == last) {
        ShowMessage(MsgInstalledNotRemovable(name));
        return false;
    }
    // A launch record names its entry by its place in the list, which the
    // removal of an entry before it, or of that entry, would give to another.
    const TLaunchJournal journal = ReadLaunchJournal();
    if (journal.Found == TLaunchJournal::State::Unreadable ||
        (journal.Found == TLaunchJournal::State::Found && journal.Entry >= index)) {
        ShowMessage(MsgLaunchWaitsAtRemoval(name));
        return false;
    }
    return true;
}

int SavesIn(const std::string& saveGameFolder)
{
    int saves = 0;
    for (const std::string& slot : SlotFilesIn(saveGameFolder))
        saves += FileExists(slot) ? 1 : 0;
    return saves;
}

int KeptVersionsIn(const std::string& saveGameFolder)
{
    int versions = 0;
    for (int n = 1; n <= SaveSlotCount; ++n)
        versions += static_cast<int>(SlotVersions(saveGameFolder, n).size());
    return versions;
}

// Each key of entries index to CatalogueSize - 2 takes its value from the
// next entry, absent where that one lacks it; the last entry's keys go.
std::vector<TIniValue> EntriesMovedUp(const TIniFile& settings, int index, int last)
{
    const TMemIniFile recorded(settings.FileName());
    std::vector<TIniValue> values;
    for (int n = index; n < CatalogueSize; ++n)
        for (const std::string& stem : EntryStems)
            values.push_back(
                {SectionMods, EntryKey(stem, n),
                 n + 1 < CatalogueSize ? recorded.Value(SectionMods, EntryKey(stem, n + 1)) : std::nullopt});
    if (last > index && last < CatalogueSize)
        values.push_back({SectionDescription, KeyLastMod, IntToStr(last - 1)});
    return values;
}

// A name as a folder name can hold it: no separator, not too long, and no
// character cut in two, which file managers cannot show.
std::string AsFolderName(std::string name)
{
    for (char& c : name)
        if (c == PathDelim)
            c = '_';
    return CutOnCharacter(name, MaxNameBytes);
}

// The folder goes where the program's own folders are kept aside, dated; a
// folder that another entry still names, or that lies elsewhere, stays.
void KeepFolderAside(const TIniFile& settings, const std::string& saveGameFolder, const std::string& name)
{
    const std::string folder = ExtractFileDir(saveGameFolder);
    if (ExtractFileDir(folder) != ProgramFolder() || !DirectoryExists(folder) ||
        EntryNamesFolder(settings, folder))
        return;
    const std::string removed = ProgramFolder() + PathSep + RemovedFolderName;
    CreateDir(removed);
    const std::string aside = DatedFreeName(removed + PathSep + AsFolderName(name) + " ", "");
    if (const int error = RenameWithoutReplacing(folder, aside))
        ShowMessage(MsgRemovedFolderNotMoved(folder, SystemReason(error)));
}

} // namespace

void RemoveMod(TListItems& list, int index)
{
    if (index < 0)
        return;
    TIniFile settings = OpenSettings();
    const int last = LastMod(settings);
    const std::string name = list.Items(index);
    const std::string saveGameFolder = ListedMod(list, index).SaveGameFolder;
    if (!Removable(index, last, name) ||
        !Confirm(MsgConfirmRemove(name, SavesIn(saveGameFolder), KeptVersionsIn(saveGameFolder))))
        return;
    // The one write is the removal: a crash before it leaves the entry, after
    // it only the folder still in its place.
    settings.WriteStrings(EntriesMovedUp(settings, index, last));
    KeepFolderAside(settings, saveGameFolder, name);
    LoadCatalogue(settings, list);
}
