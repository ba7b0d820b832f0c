#include "AddMod.h"

#include "Application.h"
#include "CatalogueLoading.h"
#include "Dialogs.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "ListItems.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "Picture.h"
#include "ProgramMessages.h"
#include "Settings.h"
#include "StrToInt.h"
#include "StringList.h"
#include "TGTAMod.h"
#include "Text.h"

#include <memory>
#include <vector>

namespace {

const std::string NameCaption = "Add a new MOD";
const std::string NamePrompt = "MOD name";
const std::string NamePreset = "undefined";

// What the user chose for the new mod, and the description as read.
struct TModChoice {
    std::string Name = NamePreset;
    std::string Screenshot;
    std::string Description;
    std::string ModdedFile;
    TStringList DescriptionLines;
};

// An absent key reads as the default it is given, so two different defaults
// tell it apart from every value, "VAZIO" included.
bool KeyExists(const TIniFile& settings, const std::string& section, const std::string& key)
{
    return settings.ReadString(section, key, Vazio) == settings.ReadString(section, key, NoValue);
}

// The first of "mod" N, "mod" N+1, ... beside the program that nothing stands
// at and no entry names: after a removal the numbers of entries and folders
// part, and a folder in use, or left by an entry taken out by hand, is
// another mod's.
std::string FreeModFolder(const TIniFile& settings, int n)
{
    for (int k = n;; ++k) {
        const std::string folder = ProgramFolder() + PathSep + "mod" + IntToStr(k);
        if (!PathExists(folder) && !EntryNamesFolder(settings, folder))
            return folder;
    }
}

// Entry 0 is the unmodded game: a mod there would overwrite the game's own
// script files at its launch, with no copy of them kept, and take the unmodded
// game's saves for its own. Entry N must also be new and within what the
// catalogue loading reads: otherwise the import would overwrite a recorded
// mod, or add one that is gone at the next start. It must not be the entry
// launched last while the save folder holds slots: those are that entry's,
// and the next launch would file them under the new mod. Says so to the user
// when the entry is not free.
bool EntryIsFree(const TIniFile& settings, const TGameFolders& game, int n)
{
    if (n == 0) {
        ShowMessage(MsgNoOriginalEntry);
        return false;
    }
    if (n >= CatalogueSize || KeyExists(settings, SectionMods, EntryKey(StemName, n))) {
        ShowMessage(MsgNoFreeEntry);
        return false;
    }
    if (LastMod(settings) == n && HoldsSlots(game.SaveFolder)) {
        ShowMessage(MsgUnlistedModSavesAtImport);
        return false;
    }
    return true;
}

// Asks the question until its answer passes `check`, which says why one
// does not: each answer is checked when it is given, so that the player
// learns which one was wrong. A cancel shows `cancelled`.
template <typename Check>
bool AskFile(TOpenDialog& dialog, const std::string& title, const std::string& defaultExt,
             const std::string& cancelled, Check check, std::string& file)
{
    for (;;) {
        PrepareDialog(dialog, title, defaultExt);
        if (!dialog.Execute()) {
            ShowMessage(cancelled);
            return false;
        }
        file = dialog.FileName;
        if (check(file))
            return true;
    }
}

bool AskName(const TListItems& list, std::string& name)
{
    while (InputQuery(NameCaption, NamePrompt, name))
        if (NameAccepted(list, name, -1))
            return true;
    return false;
}

// The errors of reading a file are shown as any error is, by the
// application's display, and the question is asked again.
bool AskForMod(const TListItems& list, TOpenDialog& dialog, TModChoice& choice)
{
    PrepareDialog(dialog, ScreenshotTitle, "bmp");
    const auto bitmap = [](const std::string& file) { return Application.Guard([&] { CheckBitmap(file); }); };
    const auto text = [&choice](const std::string& file) {
        return Application.Guard([&] { choice.DescriptionLines.LoadFromFile(file); });
    };
    return AskName(list, choice.Name) &&
           AskFile(dialog, ScreenshotTitle, "bmp", MsgNoScreenshot, bitmap, choice.Screenshot) &&
           AskFile(dialog, DescriptionTitle, "txt", MsgNoDescription, text, choice.Description) &&
           AskFile(dialog, ModdedFilesTitle, "scm", MsgNoModdedFiles, ScriptFilesThere, choice.ModdedFile);
}

// What the import makes in the mod folder, so that a failed import can take
// back what it made, and only that: the folder, found free, and each file
// that was not there, should another program have made the folder since.
class TModFolderFiles {
public:
    TModFolderFiles(const std::string& modFolder, const TModChoice& choice)
    {
        const std::string from = ExtractFileDir(choice.ModdedFile) + PathSep;
        const std::string to = modFolder + PathSep;
        // Whichever file of the modded folder was chosen, both script files
        // come from it. The settings file keeps one line of the description:
        // the whole of it is kept beside the mod.
        copies_ = {{choice.Screenshot, to + ScreenshotFileName},
                   {from + MainScm, to + MainScm},
                   {from + ScriptImg, to + ScriptImg},
                   {choice.Description, to + DescriptionFileName}};
        for (const FileCopy& copy : copies_)
            if (!PathExists(copy.destination))
                added_.push_back(copy.destination);
        // One that cannot be made fails the first copy.
        made_ = CreateDir(modFolder) ? modFolder : std::string();
    }

    // The import ends at the first failed copy, so it says no more than that.
    bool Copy() const { return CopyFilesReporting(copies_, AfterFailedCopy::Stop); }

    void TakeBack() const
    {
        for (const std::string& file : added_)
            DeleteFile(file);
        if (!made_.empty())
            RemoveEmptyFolder(made_);
    }

private:
    std::vector<FileCopy> copies_;
    std::vector<std::string> added_;
    std::string made_;
};

// Everything that can fail is read before the first write, so that a failed
// import leaves no entry behind in the settings file. Gives the entry's
// record, whose description is `description`.
std::unique_ptr<TGTAMod> ReadMod(const std::string& modFolder, const TStringList& description)
{
    const std::string folder = modFolder + PathSep;
    return std::make_unique<TGTAMod>(description.Text(), folder, folder, folder + ScreenshotFileName);
}

void RecordMod(TIniFile& settings, int n, const std::string& name, const std::string& description,
               const std::string& modFolder)
{
    const std::string folder = modFolder + PathSep;
    // All five or none: an entry half recorded would stop the catalogue there.
    settings.WriteStrings({{SectionMods, EntryKey(StemName, n), name},
                           {SectionMods, EntryKey(StemDescription, n), description},
                           {SectionMods, EntryKey(StemScreenshot, n), folder + ScreenshotFileName},
                           {SectionMods, EntryKey(StemFolder, n), folder},
                           {SectionMods, EntryKey(StemSaveGame, n), folder}});
}

} // namespace

bool NameAccepted(const TListItems& list, const std::string& name, int self)
{
    // A name that reads back empty would list a blank entry: it is asked for again.
    const std::string recorded = AsRecorded({SectionMods, StemName, name});
    if (recorded.empty())
        return false;
    if (recorded == Vazio) {
        ShowMessage(MsgNameVazio);
        return false;
    }
    for (int n = 0; n < list.Count(); ++n)
        if (n != self && SameTextIgnoringCase(list.Items(n), recorded)) {
            ShowMessage(MsgNameTaken(list.Items(n)));
            return false;
        }
    return true;
}

bool ScriptFilesThere(const std::string& chosen)
{
    const std::string folder = ExtractFileDir(chosen) + PathSep;
    for (const std::string& file : {MainScm, ScriptImg})
        if (!FileExists(folder + file)) {
            ShowMessage(MsgScriptFileMissing(ExtractFileDir(chosen), file));
            return false;
        }
    return true;
}

void PrepareDialog(TOpenDialog& dialog, const std::string& title, const std::string& defaultExt)
{
    dialog.Title = title;
    dialog.DefaultExt = defaultExt;
    // The file chosen last answered another question: preselected, Enter
    // would take it for this one's answer.
    if (!dialog.FileName.empty())
        dialog.InitialDir = ExtractFileDir(dialog.FileName);
    dialog.FileName.clear();
}

void CheckBitmap(const std::string& file)
{
    TPicture().LoadBitmapFromFile(file);
}

void AddMod(TListItems& list, TOpenDialog& dialog, const TGameFolders& game)
{
    TIniFile settings = OpenSettings();
    const int n = list.Count();
    TModChoice choice;
    if (!EntryIsFree(settings, game, n) || !AskForMod(list, dialog, choice))
        return;
    const TStringList& description = choice.DescriptionLines;
    const std::string modFolder = FreeModFolder(settings, n);
    const TModFolderFiles files(modFolder, choice);
    if (!files.Copy()) {
        files.TakeBack();
        return;
    }
    std::unique_ptr<TGTAMod> mod;
    try {
        mod = ReadMod(modFolder, description);
    } catch (...) {
        files.TakeBack();
        throw;
    }
    // A write that fails may still have put the new file in place, naming the
    // files made: they stay.
    RecordMod(settings, n, choice.Name, RecordedDescription(description), modFolder);
    list.AddObject(choice.Name, std::move(mod));
}
