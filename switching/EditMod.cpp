#include "EditMod.h"

#include "AddMod.h"
#include "CatalogueLoading.h"
#include "Dialogs.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "ListItems.h"
#include "Messages.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "RunningGame.h"
#include "Settings.h"
#include "StartMod.h"
#include "StringList.h"
#include "TGTAMod.h"

namespace {

const std::string RenameCaption = "Rename a MOD";
const std::string NamePrompt = "MOD name";
const std::string DescribeCaption = "Describe a MOD";
const std::string DescriptionPrompt = "MOD description";
const std::string KeptExt = ".previous";

// Where `file` of `folder` (ending with the separator) is kept when replaced.
std::string KeptName(const std::string& folder, const std::string& file)
{
    return DatedFreeName(folder + file + ".", KeptExt);
}

void RecordKey(int index, const std::string& stem, const std::string& value)
{
    TIniFile settings = OpenSettings();
    settings.WriteStrings({{SectionMods, EntryKey(stem, index), value}});
    // Loaded again rather than patched: the list shows what the file records.
}

void Reload(TListItems& list)
{
    LoadCatalogue(OpenSettings(), list);
}

// The description shown so far is in the description file, so that the
// replacement keeps it whatever it was recorded as.
bool DescriptionFileThere(const TGTAMod& mod)
{
    const std::string file = mod.ModFolder + DescriptionFileName;
    if (FileExists(file) || WriteFileBytes(file, mod.DescriptionText))
        return true;
    ShowMessage(MsgCouldntCopyFile + file);
    return false;
}

void RecordDescription(TListItems& list, int index, const TStringList& lines)
{
    RecordKey(index, StemDescription, RecordedDescription(lines));
    Reload(list);
}

bool Choose(TOpenDialog& dialog, const std::string& title, const std::string& defaultExt)
{
    PrepareDialog(dialog, title, defaultExt);
    return dialog.Execute();
}

} // namespace

void RenameMod(TListItems& list, int index)
{
    if (index < 0)
        return;
    std::string name = list.Items(index);
    for (;;) {
        if (!InputQuery(RenameCaption, NamePrompt, name))
            return;
        if (NameAccepted(list, name, index))
            break;
    }
    RecordKey(index, StemName, name);
    Reload(list);
}

void DescribeModFromFile(TListItems& list, int index, TOpenDialog& dialog)
{
    if (index < 0 || !Choose(dialog, DescriptionTitle, "txt"))
        return;
    const TGTAMod& mod = ListedMod(list, index);
    TStringList lines;
    lines.LoadFromFile(dialog.FileName);
    const std::string file = mod.ModFolder + DescriptionFileName;
    if (!DescriptionFileThere(mod) ||
        !CopyFilesReporting({{dialog.FileName, file, KeptName(mod.ModFolder, DescriptionFileName)}}))
        return;
    RecordDescription(list, index, lines);
}

void DescribeModTyped(TListItems& list, int index)
{
    if (index < 0)
        return;
    const TGTAMod& mod = ListedMod(list, index);
    std::string text = mod.DescriptionText;
    if (!InputText(DescribeCaption, DescriptionPrompt, text) || !DescriptionFileThere(mod))
        return;
    TStringList lines;
    lines.SetText(text);
    const std::string file = mod.ModFolder + DescriptionFileName;
    const std::string kept = KeptName(mod.ModFolder, DescriptionFileName);
    if (const int error = RenameWithoutReplacing(file, kept)) {
        ShowMessage(MsgCopyFailed(file, error));
        return;
    }
    if (!WriteFileBytes(file, lines.Text())) {
        RenameWithoutReplacing(kept, file);
        ShowMessage(MsgCouldntCopyFile + file);
        return;
    }
    RecordDescription(list, index, lines);
}

void ChangeModScreenshot(TListItems& list, int index, TOpenDialog& dialog)
{
    if (index < 0 || !Choose(dialog, ScreenshotTitle, "bmp"))
        return;
    // Read as a bitmap, as its copy will be: a picture of another kind is
    // refused before it replaces one.
    CheckBitmap(dialog.FileName);
    const std::string folder = ListedMod(list, index).ModFolder;
    const std::string shot = folder + ScreenshotFileName;
    if (!CopyFilesReporting({{dialog.FileName, shot, KeptName(folder, ScreenshotFileName)}}))
        return;
    RecordKey(index, StemScreenshot, shot);
    Reload(list);
}

void ChangeModScripts(TListItems& list, int index, TOpenDialog& dialog, const TGameFolders& game,
                      const TStartedGame& startedGame)
{
    if (index < 0 || !Choose(dialog, ModdedFilesTitle, "scm") || !ScriptFilesThere(dialog.FileName))
        return;
    const int last = LastMod(OpenSettings());
    if (index == last && !GameClosed(game.ExeFile, startedGame, MsgGameRunningAtEdit))
        return;
    const std::string from = ExtractFileDir(dialog.FileName) + PathSep;
    const std::string to = ListedMod(list, index).ModFolder;
    CopyFilesReporting({{from + MainScm, to + MainScm, KeptName(to, MainScm)},
                        {from + ScriptImg, to + ScriptImg, KeptName(to, ScriptImg)}},
                       AfterFailedCopy::Stop);
}
