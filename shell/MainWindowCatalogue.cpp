#include "EditMod.h"
#include "IniFile.h"
#include "ListBox.h"
#include "MainWindow.h"
#include "Messages.h"
#include "RemoveMod.h"
#include "Settings.h"
#include "Text.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

void MainWindow::addCatalogueCommands()
{
    removeModAction = addMenuItem(modsMenu, QT_TRANSLATE_NOOP("Quorvane", "&Remove a MOD"),
                                  [this] { removeSelectedMod(); });
    removeModAction->setShortcut(QKeySequence::Delete);
    renameModAction = addMenuItem(modsMenu, QT_TRANSLATE_NOOP("Quorvane", "Re&name a MOD"),
                                  [this] { renameSelectedMod(); });
    renameModAction->setShortcut(Qt::Key_F2);
    QMenu* edit = modsMenu->addMenu(translatedText(QT_TRANSLATE_NOOP("Quorvane", "&Edit a MOD")));
    descriptionFromFileAction = addMenuItem(edit, QT_TRANSLATE_NOOP("Quorvane", "Description from a file"),
                                            [this] { describeSelectedFromFile(); });
    typeDescriptionAction = addMenuItem(edit, QT_TRANSLATE_NOOP("Quorvane", "Type the description"),
                                        [this] { describeSelectedTyped(); });
    changeScreenshotAction = addMenuItem(edit, QT_TRANSLATE_NOOP("Quorvane", "Screenshot"),
                                         [this] { changeSelectedScreenshot(); });
    changeScriptsAction =
        addMenuItem(edit, QT_TRANSLATE_NOOP("Quorvane", "Script files"), [this] { changeSelectedScripts(); });
    for (QAction* command : {savesAction, removeModAction, renameModAction, descriptionFromFileAction,
                             typeDescriptionAction, changeScreenshotAction, changeScriptsAction})
        modList->addPopupItem(command);
}

void MainWindow::removeSelectedMod()
{
    const int index = modList->itemIndex();
    removeMod(*modList, index);
    selectAgain(index);
}

void MainWindow::renameSelectedMod()
{
    const int index = modList->itemIndex();
    renameMod(*modList, index);
    selectAgain(index);
}

void MainWindow::describeSelectedFromFile()
{
    const int index = modList->itemIndex();
    describeModFromFile(*modList, index, *openDialog);
    selectAgain(index);
}

void MainWindow::describeSelectedTyped()
{
    const int index = modList->itemIndex();
    describeModTyped(*modList, index);
    selectAgain(index);
}

void MainWindow::changeSelectedScreenshot()
{
    const int index = modList->itemIndex();
    changeModScreenshot(*modList, index, *openDialog);
    selectAgain(index);
}

void MainWindow::changeSelectedScripts()
{
    changeModScripts(*modList, modList->itemIndex(), *openDialog, game, startedGame);
}

void MainWindow::selectAgain(int index)
{
    if (index >= 0 && modList->count() > 0)
        modList->setItemIndex(std::min(index, modList->count() - 1));
    // The list was loaded again, without its mark.
    showInstalledMod(openSettings());
}
