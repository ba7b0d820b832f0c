/*
 * Adds the commands that change a listed entry, and handles them. Apart from the script files'
 * one, each handler notes the selected index, lets a function change the entry, and has
 * SelectAgain restore the selection and the installed mark. The index must be noted first, because
 * the list may be loaded again in between.
 */
#include "EditMod.h"
#include "IniFile.h"
#include "ListBox.h"
#include "RemoveMod.h"
#include "Settings.h"
#include "principal.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

void TForm1::AddCatalogueCommands()
{
    RemoveaMOD1 = AddMenuItem(Mods1, "Remove a MOD", [this] { RemoveaMOD1Click(); });
    RemoveaMOD1->setShortcut(QKeySequence::Delete);
    RenameaMOD1 = AddMenuItem(Mods1, "Rename a MOD", [this] { RenameaMOD1Click(); });
    RenameaMOD1->setShortcut(Qt::Key_F2);
    QMenu* edit = Mods1->addMenu("Edit a MOD");
    DescriptionFromFile1 =
        AddMenuItem(edit, "Description from a file", [this] { DescriptionFromFile1Click(); });
    TypeDescription1 = AddMenuItem(edit, "Type the description", [this] { TypeDescription1Click(); });
    ChangeScreenshot1 = AddMenuItem(edit, "Screenshot", [this] { ChangeScreenshot1Click(); });
    ChangeScripts1 = AddMenuItem(edit, "Script files", [this] { ChangeScripts1Click(); });
    // The menu and the list's popup share the same actions. The saves command is made by the
    // form's constructor, which must do so before it calls this.
    for (QAction* command : {SavesofthisMOD1, RemoveaMOD1, RenameaMOD1, DescriptionFromFile1,
                             TypeDescription1, ChangeScreenshot1, ChangeScripts1})
        ModList->AddPopupItem(command);
}

void TForm1::RemoveaMOD1Click()
{
    const int index = ModList->ItemIndex();
    RemoveMod(*ModList, index);
    SelectAgain(index);
}

void TForm1::RenameaMOD1Click()
{
    const int index = ModList->ItemIndex();
    RenameMod(*ModList, index);
    SelectAgain(index);
}

void TForm1::DescriptionFromFile1Click()
{
    const int index = ModList->ItemIndex();
    DescribeModFromFile(*ModList, index, *OpenDialog);
    SelectAgain(index);
}

void TForm1::TypeDescription1Click()
{
    const int index = ModList->ItemIndex();
    DescribeModTyped(*ModList, index);
    SelectAgain(index);
}

void TForm1::ChangeScreenshot1Click()
{
    const int index = ModList->ItemIndex();
    ChangeModScreenshot(*ModList, index, *OpenDialog);
    SelectAgain(index);
}

void TForm1::ChangeScripts1Click()
{
    ChangeModScripts(*ModList, ModList->ItemIndex(), *OpenDialog, Game, StartedGame);
}

void TForm1::SelectAgain(int index)
{
    // After a removal the index may lie past the end: with 5 entries and the last, 4, removed, 3
    // is selected. An index of -1 or an emptied list selects nothing here.
    if (index >= 0 && ModList->Count() > 0)
        ModList->SetItemIndex(std::min(index, ModList->Count() - 1));
    // The list was loaded again, without its mark.
    ShowInstalledMod(OpenSettings());
}
