// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "Application.h"
#include "CatalogueEntry.h"
#include "EntrySaves.h"
#include "Exception.h"
#include "Folders.h"
#include "IniFile.h"
#include "ListBox.h"
#include "OpenDialog.h"
#include "PictureView.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "Settings.h"
#include "StartUp.h"
#include "Text.h"
#include "TextView.h"
#include "Version.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <utility>

namespace {

constexpr int FormLeft = 200;
constexpr int FormTop = 108;
constexpr int FormClientWidth = 386;
constexpr int FormClientHeight = 277;

const char* const DefaultPicture = ":/form/default.bmp";
// The program's icon, drawn from quorvane.svg, which the desktop entry names.
const char* const ProgramIcon = ":/form/quorvane.png";

// The entry LASTMOD names, -1 for none. A LASTMOD that cannot be read or is no
// integer was reported by the handler that read it first.
int installedEntry(const IniFile& settings)
{
    try {
        return lastMod(settings);
    } catch (const Exception&) {
        return -1;
    }
}

void showModPicture(CatalogueEntry& mod, PictureView& image)
{
    if (mod.picture.getKind() != Picture::Kind::Bitmap)
        mod.picture.assignEmptyBitmap();
    image.setPicture(mod.picture.bitmap());
}

std::string getModDescription(const CatalogueEntry& mod)
{
    return mod.descriptionText;
}

} // namespace

bool programFolderWritable()
{
    const std::string why = folderWriteError(programFolder());
    if (why.empty())
        return true;
    // A portable folder is the player's own: it cannot be swapped for another
    // without hiding its catalogue.
    showMessage(isPortableFolder(programFolder(), application.exeName())
                    ? msgPortableFolderNotWritable(programFolder(), why)
                    : msgProgramFolderNotWritable(programFolder(), why));
    return false;
}

const std::string FormCaption = [] {
    const std::string version = ProgramVersion;
    return ProgramName + " V " + version.substr(0, version.rfind('.'));
}();

void useProgramIcon()
{
    QApplication::setWindowIcon(QIcon(ProgramIcon));
}

MainWindow::MainWindow()
    : FixedSizeWindow(FormLeft, FormTop, FormClientWidth, FormClientHeight),
      screenshot_(new PictureView(client())),
      modList_(new ListBox(client())),
      description_(new TextView(client())),
      openDialog_(new OpenDialog)
{
    setFont(QFont("MS Sans Serif", 8));

    modsMenu_ = addMenu(QT_TRANSLATE_NOOP("Quorvane", "&Mods"));
    addModAction_ =
        addMenuItem(modsMenu_, QT_TRANSLATE_NOOP("Quorvane", "&Add a MOD"), [this] { importMod(); });
    savesAction_ = addMenuItem(modsMenu_, QT_TRANSLATE_NOOP("Quorvane", "&Saves of this MOD..."),
                               [this] { showSaves(); });
    addCatalogueCommands();
    modsMenu_->addSeparator();
    // As the window's close button: the window closes, and the program with it.
    quitAction_ = addMenuItem(modsMenu_, QT_TRANSLATE_NOOP("Quorvane", "&Quit"), [this] { close(); });
    quitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    helpMenu_ = addMenu(QT_TRANSLATE_NOOP("Quorvane", "&Help"));
    aboutAction_ =
        addMenuItem(helpMenu_, QT_TRANSLATE_NOOP("Quorvane", "&About"), [this] { showAboutBox(); });
    nameWidgets();

    setBounds(modList_, 0, 0, 137, 273);
    modList_->setToolTip(translatedText(QT_TRANSLATE_NOOP("Quorvane", "Double click to run this MOD")));
    modList_->onClick = [this] { application.guard([this] { showSelectedMod(); }); };
    // However the launch ended, LASTMOD may have moved.
    modList_->onDblClick = [this] {
        application.guard([this] { launchSelectedMod(); });
        application.guard([this] { showInstalledMod(openSettings()); });
    };

    setBounds(description_, 144, 0, 241, 81);

    setBounds(screenshot_, 144, 88, 240, 185);
    screenshot_->setPicture(QImage(DefaultPicture));

    setTabOrder(modList_, description_);
    modList_->setFocus();
    onActivate = [this] { firstActivation(); };
}

MainWindow::~MainWindow()
{
    delete openDialog_;
}

void MainWindow::nameWidgets()
{
    // Named as their members, so that they can be found (findChild) from outside.
    const std::pair<QObject*, const char*> named[] = {
        {modsMenu_, "modsMenu"},
        {addModAction_, "addModAction"},
        {removeModAction_, "removeModAction"},
        {renameModAction_, "renameModAction"},
        {descriptionFromFileAction_, "descriptionFromFileAction"},
        {typeDescriptionAction_, "typeDescriptionAction"},
        {changeScreenshotAction_, "changeScreenshotAction"},
        {changeScriptsAction_, "changeScriptsAction"},
        {savesAction_, "savesAction"},
        {quitAction_, "quitAction"},
        {helpMenu_, "helpMenu"},
        {aboutAction_, "aboutAction"},
        {screenshot_, "screenshot"},
        {modList_, "modList"},
        {description_, "description"},
    };
    for (const auto& [object, name] : named)
        object->setObjectName(name);
}

void MainWindow::firstActivation()
{
    setCaption(FormCaption);
    if (!programFolderWritable()) {
        application.terminate();
        return;
    }
    IniFile settings = openSettings();
    int shown = catalogue_.revision();
    const auto listed = [&] {
        showCatalogue();
        shown = catalogue_.revision();
    };
    try {
        // A first start cancelled or refused leaves nothing to show.
        if (!startUp(settings, *openDialog_, game_, catalogue_, listed)) {
            application.terminate();
            return;
        }
    } catch (...) {
        // What was loaded before an entry that cannot be loaded is listed.
        if (catalogue_.revision() != shown)
            showCatalogue();
        throw;
    }
    showInstalledMod(settings);
    startedUp_ = true;
}

void MainWindow::showInstalledMod(const IniFile& settings)
{
    modList_->setMarkedIndex(installedEntry(settings));
    if (modList_->itemIndex() >= 0)
        showSelectedMod();
}

void MainWindow::showSelectedMod()
{
    const int k = modList_->itemIndex();
    CatalogueEntry& mod = catalogue_.at(k);
    showModPicture(mod, *screenshot_);
    description_->clearText();
    const bool installed = k == modList_->markedIndex();
    if (installed)
        description_->addLine(translated(TextInstalled));
    if (const std::string last =
            EntrySaves(mod.saveGameFolder, game_.saveFolder, installed, cleoSavesFolder(game_)).lastSave();
        !last.empty())
        description_->addLine(last);
    description_->addLine(getModDescription(mod));
}

void MainWindow::showCatalogue()
{
    modList_->setEntries(catalogue_.names());
}

void MainWindow::showAboutBox()
{
    currentPrompts().showAbout(
        {ProgramName, ProgramVersion, programFolder(), settingsFileName(), game_.saveFolder});
}
