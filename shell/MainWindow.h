// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "FixedSizeWindow.h"
#include "GameFolders.h"
#include "Processes.h"

#include <functional>
#include <string>

class QAction;
class QMenu;
class PictureView;
class IniFile;
class ListBox;
class TextView;
class OpenDialog;

// The main window: the catalogue list, the selected entry's description and
// screenshot, and the "Mods" and "Help" menus.
class MainWindow : public FixedSizeWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // The commands, as the menus, the list and its context menu give them.
    void showSelectedMod();
    void importMod();
    void removeSelectedMod();
    void renameSelectedMod();
    void describeSelectedFromFile();
    void describeSelectedTyped();
    void changeSelectedScreenshot();
    void changeSelectedScripts();
    void launchSelectedMod();
    void showAboutBox();
    void showSaves();

    // The catalogue the list shows.
    const Catalogue& catalogue() const { return catalogue_; }
    // Read from the settings at activation, for the whole run.
    const GameFolders& game() const { return game_; }
    // The game process that the last launch started, while one is known.
    const StartedGame& startedGame() const { return startedGame_; }
    // Set once the activation has read the settings and listed the catalogue:
    // a start-up that ended early (refused, cancelled, on an error) is a
    // failure, which the exit status tells.
    bool startedUp() const { return startedUp_; }
    // The dialog that chooses a mod's files, as its last show left it.
    const OpenDialog& openDialog() const { return *openDialog_; }

private:
    void firstActivation();
    void nameWidgets();
    // The catalogue's commands: in the "Mods" menu and the list's context menu.
    void addCatalogueCommands();
    // After the list was loaded again: the entry now at `index`, or the last.
    void selectAgain(int index);
    // Marks the entry LASTMOD names as the installed one, and shows the
    // selected entry again, as the mark may have come or gone.
    void showInstalledMod(const IniFile& settings);
    // Shows the catalogue's names in the list, with no selection and no mark.
    void showCatalogue();
    void showCatalogueIfChanged(int shownRevision);
    // A command on the selected entry that may change the catalogue: the list
    // then shows it again, the entry now at the selected index selected,
    // however the command ended.
    void changeSelected(const std::function<void(Catalogue&, int)>& change);

    // The widgets, each named (objectName) as its member is.
    QMenu* modsMenu_;
    QAction* addModAction_;
    QAction* removeModAction_;
    QAction* renameModAction_;
    QAction* descriptionFromFileAction_;
    QAction* typeDescriptionAction_;
    QAction* changeScreenshotAction_;
    QAction* changeScriptsAction_;
    // Also in the list's context menu.
    QAction* savesAction_;
    QAction* quitAction_;
    QMenu* helpMenu_;
    QAction* aboutAction_;
    PictureView* screenshot_;
    ListBox* modList_;
    TextView* description_;
    OpenDialog* openDialog_;
    GameFolders game_;
    StartedGame startedGame_;
    bool startedUp_ = false;

    Catalogue catalogue_;
};

inline const std::string ProgramName = "Quorvane";
// The build's version, "0.7.0", and the caption, which names its first two
// numbers: "Quorvane V 0.7".
extern const std::string FormCaption;

// Everything the program keeps lies in its program folder: where nothing can
// be written there, a first start would ask its questions in vain and a
// launch stop half way. Says so, and what to do, when that is the case.
bool programFolderWritable();

// The program's icon, for every window it opens; main sets it before the first.
void useProgramIcon();
