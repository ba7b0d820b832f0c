// SPDX-License-Identifier: GPL-3.0-or-later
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
    removeModAction_ = addMenuItem(modsMenu_, QT_TRANSLATE_NOOP("Quorvane", "&Remove a MOD"),
                                   [this] { removeSelectedMod(); });
    removeModAction_->setShortcut(QKeySequence::Delete);
    renameModAction_ = addMenuItem(modsMenu_, QT_TRANSLATE_NOOP("Quorvane", "Re&name a MOD"),
                                   [this] { renameSelectedMod(); });
    renameModAction_->setShortcut(Qt::Key_F2);
    QMenu* edit = modsMenu_->addMenu(translatedText(QT_TRANSLATE_NOOP("Quorvane", "&Edit a MOD")));
    edit->setObjectName("editModMenu");
    descriptionFromFileAction_ = addMenuItem(edit, QT_TRANSLATE_NOOP("Quorvane", "Description from a file"),
                                             [this] { describeSelectedFromFile(); });
    typeDescriptionAction_ = addMenuItem(edit, QT_TRANSLATE_NOOP("Quorvane", "Type the description"),
                                         [this] { describeSelectedTyped(); });
    changeScreenshotAction_ = addMenuItem(edit, QT_TRANSLATE_NOOP("Quorvane", "Screenshot"),
                                          [this] { changeSelectedScreenshot(); });
    changeScriptsAction_ =
        addMenuItem(edit, QT_TRANSLATE_NOOP("Quorvane", "Script files"), [this] { changeSelectedScripts(); });
    for (QAction* command : {savesAction_, removeModAction_, renameModAction_, descriptionFromFileAction_,
                             typeDescriptionAction_, changeScreenshotAction_, changeScriptsAction_})
        modList_->addPopupItem(command);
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
        [this](Catalogue& catalogue, int index) { describeModFromFile(catalogue, index, *openDialog_); });
}

void MainWindow::describeSelectedTyped()
{
    changeSelected(describeModTyped);
}

void MainWindow::changeSelectedScreenshot()
{
    changeSelected(
        [this](Catalogue& catalogue, int index) { changeModScreenshot(catalogue, index, *openDialog_); });
}

void MainWindow::changeSelectedScripts()
{
    // The catalogue stays as it is, and so does the list.
    changeModScripts(catalogue_, modList_->itemIndex(), *openDialog_, game_, startedGame_);
}

void MainWindow::changeSelected(const std::function<void(Catalogue&, int)>& change)
{
    const int index = modList_->itemIndex();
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
    if (index >= 0 && modList_->count() > 0)
        modList_->setItemIndex(std::min(index, modList_->count() - 1));
    // The list may have been shown again, without its mark.
    showInstalledMod(openSettings());
}
