// SPDX-License-Identifier: GPL-3.0-or-later
// The kill test's child: launches entries of a configured program one after
// the other through the real double-click handler, the game saving one slot
// after each, and after each brings back the newest kept version of each slot
// of an entry not installed, as the saves window does, until it is killed.
//
//   launchchild <program executable path> <first generation>
//
// Prints, each line flushed at once: "ready" once the catalogue is listed,
// "launch <k>" before each launch, "saving <k> <slot> <generation>" before
// the game saves, "saved <k> <slot> <generation>" once the game's save and
// its CLEO state are on disk, "bring <entry> <slot> <generation>" before a
// version of that generation is brought back, and "shown <text>" for
// anything the program shows.

#include "Application.h"
#include "CatalogueEntry.h"
#include "EntrySaves.h"
#include "FileVersion.h"
#include "GameFolders.h"
#include "GameStarter.h"
#include "IniFile.h"
#include "ListBox.h"
#include "MainWindow.h"
#include "Prompts.h"
#include "Settings.h"
#include "SlotVersions.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <string>

namespace {

// One line each: a message's second line, its reason, is kept after " | ".
void say(std::string line)
{
    for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at))
        line.replace(at, 1, " | ");
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// No prompt is expected: whatever is shown is reported, and prompts are cancelled.
class ReportedDialogs : public Prompts {
public:
    void showMessage(const std::string& text) override { say("shown " + text); }
    bool getText(const std::string& caption, const std::string&, std::string&) override
    {
        say("shown " + caption);
        return false;
    }
    bool executeOpenDialog(OpenDialog&) override
    {
        say("shown open dialog");
        return false;
    }
    void showError(const std::string& text) override { say("shown " + text); }
    void showAbout(const AboutInfo& about) override { say("shown about " + about.name); }
    // The bring-back's question on a version that is not a whole save, as
    // the child's are, is answered yes: the child means to bring it back.
    bool confirm(const std::string& text) override
    {
        if (text.starts_with("The version of slot "))
            return true;
        say("shown " + text);
        return false;
    }
    bool getMultiLineText(const std::string& caption, const std::string&, std::string&) override
    {
        say("shown " + caption);
        return false;
    }
    int choose(const std::string& text, const std::vector<std::string>&) override
    {
        say("shown " + text);
        return -1;
    }
};

// The game is not started, so that none outlives the test: the launches are
// never waited for. Saving is played below.
class NoGame : public GameStarter {
public:
    StartOutcome startDetached(const std::string&, const std::string&) override { return 0L; }
};

bool writeWhole(const std::string& path, const std::string& bytes)
{
    QSaveFile save(QString::fromStdString(path));
    return save.open(QIODevice::WriteOnly) && save.write(bytes.data(), static_cast<qint64>(bytes.size())) &&
           save.commit();
}

// The game writes its save whole, as a player's game does, so that only the
// launcher can tear a slot, and CLEO its state file after it.
void gameSaves(const GameFolders& game, int entry, int slot, int generation)
{
    say("saving " + std::to_string(entry) + " " + std::to_string(slot) + " " + std::to_string(generation));
    if (writeWhole(game.saveFolder + "GTASAsf" + std::to_string(slot) + ".b",
                   versionBytes({slotTag(entry, slot), generation}, SlotSize)) &&
        writeWhole(cleoSavesFolder(game) + "cs" + std::to_string(slot - 1) + ".sav",
                   versionBytes({companionTag(entry, slot), generation}, CompanionSize)))
        say("saved " + std::to_string(entry) + " " + std::to_string(slot) + " " + std::to_string(generation));
}

// The newest kept version of slot `slot` of entry `entry`, not installed,
// brought back through the saves window's own code.
void bringBack(const Catalogue& catalogue, const GameFolders& game, int entry, int slot)
{
    const std::string folder = catalogue.at(entry).saveGameFolder;
    const std::vector<std::string> versions = slotVersions(folder, slot);
    if (versions.empty())
        return;
    QFile file(QString::fromStdString(versions.front()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::optional<FileVersion> version = versionOf(file.readAll().toStdString());
    if (!version)
        return;
    say("bring " + std::to_string(entry) + " " + std::to_string(slot) + " " +
        std::to_string(version->generation));
    EntrySaves saves(folder, game.saveFolder, false, cleoSavesFolder(game));
    saves.list();
    saves.bringBack(slot, 0);
}

// The entry launched last, as the settings file records it.
std::string lastMod()
{
    return openSettings().readString(SectionDescription, KeyLastMod, DefaultLastMod);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    application.setExeName(argv[1]);
    const int firstGeneration = std::stoi(argv[2]);
    ReportedDialogs dialogs;
    setPrompts(&dialogs);
    NoGame noGame;
    setGameStarter(&noGame);
    MainWindow form;
    form.showAndActivate();
    while (form.caption() != FormCaption)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    say("ready");
    ListBox& list = *form.findChild<ListBox*>("modList");
    for (int i = 0;; ++i) {
        const int k = (std::stoi(lastMod()) + 1 + i % 2) % KillEntries;
        say("launch " + std::to_string(k));
        list.setItemIndex(k);
        application.guard([&] { form.launchSelectedMod(); });
        if (lastMod() != std::to_string(k))
            return 1;
        gameSaves(form.game(), k, 1 + i % KillSlots, firstGeneration + i);
        for (int slot = 1; slot <= KillSlots; ++slot)
            bringBack(form.catalogue(), form.game(), (k + 1) % KillEntries, slot);
    }
}
