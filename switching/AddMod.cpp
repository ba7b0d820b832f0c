#include "AddMod.h"

#include "Application.h"
#include "Dialogs.h"
#include "FileTransfer.h"
#include "Files.h"
#include "IniFile.h"
#include "ListItems.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "Settings.h"
#include "StrToInt.h"
#include "StringList.h"
#include "TGTAMod.h"

#include <memory>

namespace {

const std::string NameCaption = "Add a new MOD";
const std::string NamePrompt = "MOD name";
const std::string NamePreset = "undefined";

const std::string ScreenshotTitle = "Where is screenshot file (only BMP)?";
const std::string DescriptionTitle = "Where is description file? (TXT)";
const std::string ModdedFilesTitle = "Where are modded files? (main.scm and script.img)";

const std::string ScreenshotFile = "sshot.bmp";

// What the user chose for the new mod.
struct TModChoice {
    std::string Name = NamePreset;
    std::string Screenshot;
    std::string Description;
    std::string ModdedFile;
};

// An absent key reads as the default it is given, so two different defaults
// tell it apart from every value, "VAZIO" included.
bool KeyExists(const TIniFile& settings, const std::string& section, const std::string& key)
{
    return settings.ReadString(section, key, Vazio) == settings.ReadString(section, key, NoValue);
}

std::string ModFolderOf(int n)
{
    return ProgramFolder() + PathSep + "mod" + IntToStr(n);
}

// Entry 0 is the unmodded game: a mod there would overwrite the game's own
// script files at its launch, with no copy of them kept, and take the unmodded
// game's saves for its own. Entry N must also be new and within what the
// catalogue loading reads: otherwise the import would overwrite a recorded
// mod, or add one that is gone at the next start. And its folder must hold no
// save games: those are an earlier mod's, whose script files the import would
// replace. Says so to the user when the entry is not free.
bool EntryIsFree(const TIniFile& settings, int n)
{
    if (n == 0) {
        ShowMessage(MsgNoOriginalEntry);
        return false;
    }
    if (n >= CatalogueSize || KeyExists(settings, SectionMods, EntryKey(StemName, n))) {
        ShowMessage(MsgNoFreeEntry);
        return false;
    }
    if (HoldsSlots(ModFolderOf(n) + PathSep)) {
        ShowMessage(MsgModFolderHoldsSaves(ModFolderOf(n)));
        return false;
    }
    return true;
}

void PrepareDialog(TOpenDialog& dialog, const std::string& title, const std::string& defaultExt)
{
    dialog.Title = title;
    dialog.DefaultExt = defaultExt;
}

bool ChooseFile(TOpenDialog& dialog, const std::string& cancelled, std::string& file)
{
    if (!dialog.Execute()) {
        ShowMessage(cancelled);
        return false;
    }
    file = dialog.FileName;
    return true;
}

bool AskForMod(TOpenDialog& dialog, TModChoice& choice)
{
    PrepareDialog(dialog, ScreenshotTitle, "bmp");
    if (!InputQuery(NameCaption, NamePrompt, choice.Name) ||
        !ChooseFile(dialog, MsgNoScreenshot, choice.Screenshot))
        return false;
    PrepareDialog(dialog, DescriptionTitle, "txt");
    if (!ChooseFile(dialog, MsgNoDescription, choice.Description))
        return false;
    PrepareDialog(dialog, ModdedFilesTitle, "scm");
    return ChooseFile(dialog, MsgNoModdedFiles, choice.ModdedFile);
}

// Whichever file of the modded folder was chosen, both script files come from it.
bool CopyIntoModFolder(const TModChoice& choice, const std::string& modFolder)
{
    // An existing folder is used as it is; one that cannot be made fails the first copy.
    CreateDir(modFolder);
    // An import cut short may have left temporaries there.
    RemoveCopyTemporaries(modFolder);
    const std::string from = ExtractFileDir(choice.ModdedFile) + PathSep;
    const std::string to = modFolder + PathSep;
    // The import ends at the first failed copy, so it says no more than that.
    return CopyFilesReporting({{choice.Screenshot, to + ScreenshotFile},
                               {from + MainScm, to + MainScm},
                               {from + ScriptImg, to + ScriptImg}},
                              AfterFailedCopy::Stop);
}

// A value is one line: later reads see the first line only, and further lines
// would stand in the section as lines of their own.
std::string FirstLine(const TStringList& lines)
{
    return lines.Count() > 0 ? lines.Strings(0) : std::string();
}

void RecordMod(TIniFile& settings, int n, const std::string& name, const std::string& description,
               const std::string& modFolder)
{
    const std::string folder = modFolder + PathSep;
    // All five or none: an entry half recorded would stop the catalogue there.
    settings.WriteStrings({{SectionMods, EntryKey(StemName, n), name},
                           {SectionMods, EntryKey(StemDescription, n), description},
                           {SectionMods, EntryKey(StemScreenshot, n), folder + ScreenshotFile},
                           {SectionMods, EntryKey(StemFolder, n), folder},
                           {SectionMods, EntryKey(StemSaveGame, n), folder}});
}

} // namespace

void AddMod(TListItems& list, TOpenDialog& dialog)
{
    TIniFile settings = OpenSettings();
    const int n = list.Count();
    TModChoice choice;
    if (!EntryIsFree(settings, n) || !AskForMod(dialog, choice))
        return;
    const std::string modFolder = ModFolderOf(n);
    if (!CopyIntoModFolder(choice, modFolder))
        return;
    // Everything that can fail is read before the first write, so a failed
    // import leaves no entry behind in the settings file.
    TStringList description;
    description.LoadFromFile(choice.Description);
    auto mod = std::make_unique<TGTAMod>(description.Text(), modFolder + PathSep, modFolder + PathSep,
                                         modFolder + PathSep + ScreenshotFile);
    RecordMod(settings, n, choice.Name, FirstLine(description), modFolder);
    list.AddObject(choice.Name, std::move(mod));
}
