// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditMod.h"

#include "AddMod.h"
#include "Catalogue.h"
#include "CatalogueEntry.h"
#include "CatalogueLoading.h"
#include "FileTransfer.h"
#include "Files.h"
#include "Folders.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "Messages.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "RunningGame.h"
#include "SameContent.h"
#include "Settings.h"
#include "TextLines.h"

namespace {

const std::string RenameCaption = QT_TRANSLATE_NOOP("Quorvane", "Rename a MOD");
const std::string NamePrompt = QT_TRANSLATE_NOOP("Quorvane", "MOD name");
const std::string DescribeCaption = QT_TRANSLATE_NOOP("Quorvane", "Describe a MOD");
const std::string DescriptionPrompt = QT_TRANSLATE_NOOP("Quorvane", "MOD description");
const std::string KeptExt = ".previous";

// Where `file` of `folder` (ending with the separator) is kept when replaced.
std::string keptName(const std::string& folder, const std::string& file)
{
    return datedFreeName(folder + file + ".", KeptExt);
}

// Records the key, then loads the catalogue again rather than patching it:
// the list shows what the file records.
void recordKey(Catalogue& catalogue, int index, const std::string& stem, const std::string& value)
{
    IniFile settings = openSettings();
    settings.writeStrings({{SectionMods, entryKey(stem, index), value}});
    loadCatalogue(openSettings(), catalogue);
}

// The description shown so far is in the description file, so that the
// replacement keeps it whatever it was recorded as.
bool descriptionFileThere(const CatalogueEntry& mod)
{
    const std::string file = mod.modFolder + DescriptionFileName;
    if (isRegularFile(file) || writeFileBytes(file, mod.descriptionText))
        return true;
    showMessage(msgCouldntCopyFile(file));
    return false;
}

void recordDescription(Catalogue& catalogue, int index, const TextLines& lines)
{
    recordKey(catalogue, index, StemDescription, recordedDescription(lines));
}

bool chooseFile(OpenDialog& dialog, const std::string& title, const std::string& defaultExt)
{
    prepareDialog(dialog, title, defaultExt);
    return dialog.execute();
}

} // namespace

void renameMod(Catalogue& catalogue, int index)
{
    if (index < 0)
        return;
    std::string name = catalogue.at(index).name;
    for (;;) {
        if (!getText(RenameCaption, NamePrompt, name))
            return;
        if (nameAccepted(catalogue, name, index))
            break;
    }
    recordKey(catalogue, index, StemName, name);
}

void describeModFromFile(Catalogue& catalogue, int index, OpenDialog& dialog)
{
    if (index < 0 || !chooseFile(dialog, DescriptionTitle, "txt"))
        return;
    const CatalogueEntry& mod = catalogue.at(index);
    TextLines lines;
    lines.loadFromFile(dialog.fileName);
    const std::string file = mod.modFolder + DescriptionFileName;
    if (!descriptionFileThere(mod) ||
        !copyFilesReporting({{dialog.fileName, file, keptName(mod.modFolder, DescriptionFileName)}}))
        return;
    recordDescription(catalogue, index, lines);
}

void describeModTyped(Catalogue& catalogue, int index)
{
    if (index < 0)
        return;
    const CatalogueEntry& mod = catalogue.at(index);
    std::string text = mod.descriptionText;
    if (!getMultiLineText(DescribeCaption, DescriptionPrompt, text) || !descriptionFileThere(mod))
        return;
    TextLines lines;
    lines.setText(text);
    const std::string file = mod.modFolder + DescriptionFileName;
    const std::string kept = keptName(mod.modFolder, DescriptionFileName);
    if (const int error = renameWithoutReplacing(file, kept)) {
        showMessage(msgCopyFailed(file, error));
        return;
    }
    if (!writeFileBytes(file, lines.text())) {
        renameWithoutReplacing(kept, file);
        showMessage(msgCouldntCopyFile(file));
        return;
    }
    recordDescription(catalogue, index, lines);
}

void changeModScreenshot(Catalogue& catalogue, int index, OpenDialog& dialog)
{
    if (index < 0 || !chooseFile(dialog, ScreenshotTitle, "bmp"))
        return;
    // Read as a bitmap, as its copy will be: a picture of another kind is
    // refused before it replaces one.
    checkBitmap(dialog.fileName);
    const std::string folder = catalogue.at(index).modFolder;
    const std::string shot = folder + ScreenshotFileName;
    if (!copyFilesReporting({{dialog.fileName, shot, keptName(folder, ScreenshotFileName)}}))
        return;
    recordKey(catalogue, index, StemScreenshot, shot);
}

void changeModScripts(Catalogue& catalogue, int index, OpenDialog& dialog, const GameFolders& game,
                      const StartedGame& startedGame)
{
    if (index < 0 || !chooseFile(dialog, ModdedFilesTitle, "scm") || !scriptFilesThere(dialog.fileName))
        return;
    const int last = lastMod(openSettings());
    if (index == last && !requireGameClosed(game.exeFile, startedGame, MsgGameRunningAtEdit))
        return;
    const std::string from = withAddedSeparator(folderOf(dialog.fileName));
    const std::string to = catalogue.at(index).modFolder;
    const FileCopy main = {from + MainScm, to + MainScm, keptName(to, MainScm)};
    const FileCopy image = {from + ScriptImg, to + ScriptImg, keptName(to, ScriptImg)};
    if (copyFilesReporting({main, image}, AfterFailedCopy::Stop))
        return;
    // The two come together: a main.scm put in beside the old script.img
    // goes back to the one it replaced, kept still.
    if (isRegularFile(main.keepAs) && !sameBytes(image.source, image.destination))
        copyFilesReporting({{main.keepAs, main.destination}});
}

std::vector<std::string> replacedCopies(const std::string& folder, const std::string& file)
{
    std::vector<std::string> copies;
    for (const std::string& name : fileNamesIn(folder))
        if (name.size() > file.size() + KeptExt.size() && name.starts_with(file + ".") &&
            name.ends_with(KeptExt))
            copies.push_back(folder + name);
    return copies;
}
