#include "EditMod.h"
#include "IniFile.h"
#include "ListBox.h"
#include "MainWindow.h"
#include "RemoveMod.h"
#include "Settings.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

void MainWindow::addCatalogueCommands()
{
    removeModAction = addMenuItem(modsMenu, "Remove a MOD", [this] { removeSelectedMod(); });
    removeModAction->setShortcut(QKeySequence::Delete);
    renameModAction = addMenuItem(modsMenu, "Rename a MOD", [this] { renameSelectedMod(); });
    renameModAction->setShortcut(Qt::Key_F2);
    QMenu* edit = modsMenu->addMenu("Edit a MOD");
    descriptionFromFileAction =
        addMenuItem(edit, "Description from a file", [this] { describeSelectedFromFile(); });
    typeDescriptionAction = addMenuItem(edit, "Type the description", [this] { describeSelectedTyped(); });
    changeScreenshotAction = addMenuItem(edit, "Screenshot", [this] { changeSelectedScreenshot(); });
    changeScriptsAction = addMenuItem(edit, "Script files", [this] { changeSelectedScripts(); });
    for (QAction* command : {savesAction, removeModAction, renameModAction, descriptionFromFileAction,
                             typeDescriptionAction, changeScreenshotAction, changeScriptsAction})
        modList->addPopupItem(command);
}

void MainWindow::removeSelectedMod()
{
    changeSelected(removeMod);
}

void MainWindow::renameSelectedMod()
{
    changeSelected(renameMod);
}

void MainWindow::describeSelectedFromFile()
{
    changeSelected(
        [this](Catalogue& catalogue, int index) { describeModFromFile(catalogue, index, *openDialog); });
}

void MainWindow::describeSelectedTyped()
{
    changeSelected(describeModTyped);
}

void MainWindow::changeSelectedScreenshot()
{
    changeSelected(
        [this](Catalogue& catalogue, int index) { changeModScreenshot(catalogue, index, *openDialog); });
}

void MainWindow::changeSelectedScripts()
{
    // The catalogue stays as it is, and so does the list.
    changeModScripts(catalogue_, modList->itemIndex(), *openDialog, game, startedGame);
}

void MainWindow::changeSelected(const std::function<void(Catalogue&, int)>& change)
{
    const int index = modList->itemIndex();
    const int shown = catalogue_.revision();
    try {
        change(catalogue_, index);
    } catch (...) {
        showCatalogueIfChanged(shown);
        throw;
    }
    showCatalogueIfChanged(shown);
    selectAgain(index);
}

void MainWindow::showCatalogueIfChanged(int shownRevision)
{
    if (catalogue_.revision() != shownRevision)
        showCatalogue();
}

void MainWindow::selectAgain(int index)
{
    if (index >= 0 && modList->count() > 0)
        modList->setItemIndex(std::min(index, modList->count() - 1));
    // The list may have been shown again, without its mark.
    showInstalledMod(openSettings());
}
