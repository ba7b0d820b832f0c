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

    QMenu* modsMenu;
    QAction* addModAction;
    QAction* removeModAction;
    QAction* renameModAction;
    QAction* descriptionFromFileAction;
    QAction* typeDescriptionAction;
    QAction* changeScreenshotAction;
    QAction* changeScriptsAction;
    // Also in the list's context menu.
    QAction* savesAction;
    QMenu* helpMenu;
    QAction* aboutAction;
    PictureView* screenshot;
    ListBox* modList;
    TextView* description;
    OpenDialog* openDialog;
    // Read from the settings at activation, for the whole run.
    GameFolders game;
    // The game process that the last launch started, while one is known.
    StartedGame startedGame;
    // Set once the activation has read the settings and listed the catalogue:
    // a start-up that ended early (refused, cancelled, on an error) is a
    // failure, which the exit status tells.
    bool startedUp = false;

    void firstActivation();
    void showSelectedMod();
    void importMod();
    // The catalogue's commands: in the "Mods" menu and the list's context menu.
    void addCatalogueCommands();
    void removeSelectedMod();
    void renameSelectedMod();
    void describeSelectedFromFile();
    void describeSelectedTyped();
    void changeSelectedScreenshot();
    void changeSelectedScripts();
    // After the list was loaded again: the entry now at `index`, or the last.
    void selectAgain(int index);
    void launchSelectedMod();
    void showAboutBox();

    // Marks the entry LASTMOD names as the installed one, and shows the
    // selected entry again, as the mark may have come or gone.
    void showInstalledMod(const IniFile& settings);
    void showSaves();

    // The catalogue the list shows.
    const Catalogue& catalogue() const { return catalogue_; }

private:
    // Shows the catalogue's names in the list, with no selection and no mark.
    void showCatalogue();
    void showCatalogueIfChanged(int shownRevision);
    // A command on the selected entry that may change the catalogue: the list
    // then shows it again, the entry now at the selected index selected,
    // however the command ended.
    void changeSelected(const std::function<void(Catalogue&, int)>& change);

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

void showModPicture(CatalogueEntry& mod, PictureView& image);
std::string getModDescription(const CatalogueEntry& mod);
