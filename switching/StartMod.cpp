#include "StartMod.h"

#include "Dialogs.h"
#include "FileTransfer.h"
#include "IniFile.h"
#include "ListBox.h"
#include "Messages.h"
#include "Paths.h"
#include "ProcessTexts.h"
#include "Settings.h"
#include "Shell.h"
#include "TGTAMod.h"

namespace {

const std::string MainScm = "main.scm";
const std::string ScriptImg = "script.img";

// The savegame folder the settings record for entry `index`; "" when none.
std::string RecordedSaveGameFolder(const TIniFile& settings, int index)
{
    const std::string folder = settings.ReadString(SectionMods, EntryKey(StemSaveGame, index), NoValue);
    return folder == NoValue ? std::string() : folder;
}

} // namespace

const TGTAMod& ListedMod(const TListBox& list, int index)
{
    return static_cast<const TGTAMod&>(*list.Objects(index));
}

bool BackupLastModSavesOf(const TIniFile& settings, const TListBox& list, int last)
{
    if (last >= 0 && last < list.Count())
        return BackupLastModSaves(ListedMod(list, last));
    const std::string folder = RecordedSaveGameFolder(settings, last);
    if (!folder.empty())
        return CopySaveGames(SaveFolder, folder);
    if (!SaveFolderHoldsSlots())
        return true;
    ShowMessage(MsgUnlistedModSaves);
    return false;
}

void StartMod(const TGTAMod& mod)
{
    DeleteSaveGames();
    RestoreModSaves(mod);
    CopyModFile(mod.ModFolder + PathSep + MainScm, ScriptsFolder + MainScm);
    CopyModFile(mod.ModFolder + PathSep + ScriptImg, ScriptsFolder + ScriptImg);
    ShellExecuteOpen(ExeFile, ExtractFileDir(ExeFile));
}
