// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddMod.h"

#include "Application.h"
#include "Catalogue.h"
#include "CatalogueEntry.h"
#include "CatalogueLoading.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "Picture.h"
#include "ProgramMessages.h"
#include "Progress.h"
#include "Prompts.h"
#include "Settings.h"
#include "SettingsInteger.h"
#include "Text.h"
#include "TextLines.h"

#include <memory>
#include <vector>

namespace {

const std::string NameCaption = QT_TRANSLATE_NOOP("Quorvane", "Add a new MOD");
const std::string NamePrompt = QT_TRANSLATE_NOOP("Quorvane", "MOD name");
const std::string NamePreset = "undefined";

// What the user chose for the new mod, and the description as read.
struct ModChoice {
    std::string name = NamePreset;
    std::string screenshot;
    std::string description;
    std::string moddedFile;
    TextLines descriptionLines;
};

// An absent key reads as the default it is given, so two different defaults
// tell it apart from every value, "VAZIO" included.
bool keyExists(const IniFile& settings, const std::string& section, const std::string& key)
{
    return settings.readString(section, key, AbsentValue) == settings.readString(section, key, NoValue);
}

// The first of "mod" N, "mod" N+1, ... beside the program that nothing stands
// at and no entry names: after a removal the numbers of entries and folders
// part, and a folder in use, or left by an entry taken out by hand, is
// another mod's.
std::string freeModFolder(const IniFile& settings, int n)
{
    for (int k = n;; ++k) {
        const std::string folder = withAddedSeparator(programFolder()) + "mod" + intToStr(k);
        if (!pathExists(folder) && !entryNamesFolder(settings, folder))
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
bool entryIsFree(const IniFile& settings, const GameFolders& game, int n)
{
    if (n == OriginalEntry) {
        showMessage(MsgNoOriginalEntry);
        return false;
    }
    if (n >= CatalogueSize || keyExists(settings, SectionMods, entryKey(StemName, n))) {
        showMessage(MsgNoFreeEntry);
        return false;
    }
    if (lastMod(settings) == n && holdsSlots(game.saveFolder, cleoSavesFolder(game))) {
        showMessage(MsgUnlistedModSavesAtImport);
        return false;
    }
    return true;
}

// Asks the question until its answer passes `check`, which says why one
// does not: each answer is checked when it is given, so that the player
// learns which one was wrong. A cancel shows `cancelled`.
template <typename Check>
bool askFile(OpenDialog& dialog, const std::string& title, const std::string& defaultExt,
             const std::string& cancelled, Check check, std::string& file)
{
    for (;;) {
        prepareDialog(dialog, title, defaultExt);
        if (!dialog.execute()) {
            showMessage(cancelled);
            return false;
        }
        file = dialog.fileName;
        if (check(file))
            return true;
    }
}

bool askName(const Catalogue& catalogue, std::string& name)
{
    while (getText(NameCaption, NamePrompt, name))
        if (nameAccepted(catalogue, name, -1))
            return true;
    return false;
}

// The errors of reading a file are shown as any error is, by the
// application's display, and the question is asked again.
bool askForMod(const Catalogue& catalogue, OpenDialog& dialog, ModChoice& choice)
{
    prepareDialog(dialog, ScreenshotTitle, "bmp");
    const auto bitmap = [](const std::string& file) { return application.guard([&] { checkBitmap(file); }); };
    const auto text = [&choice](const std::string& file) {
        return application.guard([&] { choice.descriptionLines.loadFromFile(file); });
    };
    return askName(catalogue, choice.name) &&
           askFile(dialog, ScreenshotTitle, "bmp", MsgNoScreenshot, bitmap, choice.screenshot) &&
           askFile(dialog, DescriptionTitle, "txt", MsgNoDescription, text, choice.description) &&
           askFile(dialog, ModdedFilesTitle, "scm", MsgNoModdedFiles, scriptFilesThere, choice.moddedFile);
}

// What the import makes in the mod folder, so that a failed import can take
// back what it made, and only that: the folder, found free, and each file
// that was not there, should another program have made the folder since.
class ModFolderFiles {
public:
    ModFolderFiles(const std::string& modFolder, const ModChoice& choice)
    {
        const std::string from = withAddedSeparator(folderOf(choice.moddedFile));
        const std::string to = withTrailingSeparator(modFolder);
        // Whichever file of the modded folder was chosen, both script files
        // come from it. The settings file keeps one line of the description:
        // the whole of it is kept beside the mod.
        copies_ = {{choice.screenshot, to + ScreenshotFileName},
                   {from + MainScm, to + MainScm},
                   {from + ScriptImg, to + ScriptImg},
                   {choice.description, to + DescriptionFileName}};
        for (const FileCopy& copy : copies_)
            if (!pathExists(copy.destination))
                added_.push_back(copy.destination);
        // One that cannot be made fails the first copy.
        made_ = createDir(modFolder) ? modFolder : std::string();
    }

    // The import ends at the first failed copy, so it says no more than that.
    bool copy() const { return copyFilesReporting(copies_, AfterFailedCopy::Stop); }

    void takeBack() const
    {
        for (const std::string& file : added_)
            deleteFile(file);
        if (!made_.empty())
            removeEmptyFolder(made_);
    }

private:
    std::vector<FileCopy> copies_;
    std::vector<std::string> added_;
    std::string made_;
};

// Everything that can fail is read before the first write, so that a failed
// import leaves no entry behind in the settings file. Gives the entry's
// record, whose description is `description`.
CatalogueEntry readMod(const std::string& name, const std::string& modFolder, const TextLines& description)
{
    const std::string folder = withTrailingSeparator(modFolder);
    return loadedEntry(name, description.text(), folder, folder, folder + ScreenshotFileName);
}

void recordMod(IniFile& settings, int n, const std::string& name, const std::string& description,
               const std::string& modFolder)
{
    const std::string folder = withTrailingSeparator(modFolder);
    // All five or none: an entry half recorded would stop the catalogue there.
    settings.writeStrings({{SectionMods, entryKey(StemName, n), name},
                           {SectionMods, entryKey(StemDescription, n), description},
                           {SectionMods, entryKey(StemScreenshot, n), folder + ScreenshotFileName},
                           {SectionMods, entryKey(StemFolder, n), folder},
                           {SectionMods, entryKey(StemSaveGame, n), folder}});
}

} // namespace

bool nameAccepted(const Catalogue& catalogue, const std::string& name, int self)
{
    // A name that reads back empty would list a blank entry: it is asked for again.
    const std::string recorded = asRecorded({SectionMods, StemName, name});
    if (recorded.empty())
        return false;
    if (recorded == AbsentValue) {
        showMessage(MsgNameVazio);
        return false;
    }
    for (int n = 0; n < catalogue.count(); ++n)
        if (n != self && sameTextIgnoringCase(catalogue.at(n).name, recorded)) {
            showMessage(msgNameTaken(catalogue.at(n).name));
            return false;
        }
    return true;
}

bool scriptFilesThere(const std::string& chosen)
{
    const std::string folder = withAddedSeparator(folderOf(chosen));
    for (const std::string& file : {MainScm, ScriptImg})
        if (!isRegularFile(folder + file)) {
            showMessage(msgScriptFileMissing(folderOf(chosen), file));
            return false;
        }
    return true;
}

void prepareDialog(OpenDialog& dialog, const std::string& title, const std::string& defaultExt)
{
    dialog.title = title;
    dialog.defaultExt = defaultExt;
    // The file chosen last answered another question: preselected, Enter
    // would take it for this one's answer.
    if (!dialog.fileName.empty())
        dialog.initialDir = folderOf(dialog.fileName);
    dialog.fileName.clear();
}

void checkBitmap(const std::string& file)
{
    Picture().loadBitmapFromFile(file);
}

void addMod(Catalogue& catalogue, OpenDialog& dialog, const GameFolders& game)
{
    IniFile settings = openSettings();
    const int n = catalogue.count();
    ModChoice choice;
    if (!entryIsFree(settings, game, n) || !askForMod(catalogue, dialog, choice))
        return;
    const ProgressStep step(msgProgressImport(choice.name));
    const TextLines& description = choice.descriptionLines;
    const std::string modFolder = freeModFolder(settings, n);
    const ModFolderFiles files(modFolder, choice);
    if (!files.copy()) {
        files.takeBack();
        return;
    }
    CatalogueEntry mod;
    try {
        mod = readMod(choice.name, modFolder, description);
    } catch (...) {
        files.takeBack();
        throw;
    }
    // A write that fails may still have put the new file in place, naming the
    // files made: they stay.
    recordMod(settings, n, choice.name, recordedDescription(description), modFolder);
    catalogue.add(std::move(mod));
}
