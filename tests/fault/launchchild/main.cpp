// The kill test's child: launches entries of a configured program one after
// the other through the real double-click handler, the game saving one slot
// after each, and after each brings back the newest kept version of each slot
// of an entry not installed, as the saves window does, until it is killed.
//
//   launchchild <program executable path> <first generation>
//
// Prints, each line flushed at once: "ready" once the catalogue is listed,
// "launch <k>" before each launch, "saved <k> <slot> <generation>" once the
// game's save is on disk, "bring <entry> <slot> <generation>" before a
// version of that generation is brought back, and "shown <text>" for
// anything the program shows.

#include "Application.h"
#include "Dialogs.h"
#include "FileVersion.h"
#include "IniFile.h"
#include "ListBox.h"
#include "SavesWindow.h"
#include "Settings.h"
#include "Shell.h"
#include "SlotVersions.h"
#include "StartMod.h"
#include "TGTAMod.h"
#include "principal.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <string>

namespace {

void Say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// No prompt is expected: whatever is shown is reported, and prompts are cancelled.
class ReportedDialogs : public TDialogs {
public:
    void ShowMessage(const std::string& text) override { Say("shown " + text); }
    bool InputQuery(const std::string& caption, const std::string&, std::string&) override
    {
        Say("shown " + caption);
        return false;
    }
    bool ExecuteOpenDialog(TOpenDialog&) override
    {
        Say("shown open dialog");
        return false;
    }
    void ShowError(const std::string& text) override { Say("shown " + text); }
    void ShowAbout(const TAbout& about) override { Say("shown about " + about.Name); }
    bool Confirm(const std::string& text) override
    {
        Say("shown " + text);
        return false;
    }
    bool InputText(const std::string& caption, const std::string&, std::string&) override
    {
        Say("shown " + caption);
        return false;
    }
};

// The game is not started, so that none outlives the test: the launches are
// never waited for. Saving is played below.
class NoGame : public TShell {
public:
    TShellStart ShellExecuteOpen(const std::string&, const std::string&) override { return 0L; }
};

// The game writes its save whole, as a player's game does, so that only the
// launcher can tear a slot.
void GameSaves(const std::string& saveFolder, int entry, int slot, int generation)
{
    QSaveFile save(QString::fromStdString(saveFolder + "GTASAsf" + std::to_string(slot) + ".b"));
    const std::string bytes = VersionBytes({SlotTag(entry, slot), generation}, SlotSize);
    if (save.open(QIODevice::WriteOnly) && save.write(bytes.data(), static_cast<qint64>(bytes.size())) &&
        save.commit())
        Say("saved " + std::to_string(entry) + " " + std::to_string(slot) + " " + std::to_string(generation));
}

// The newest kept version of slot `slot` of entry `entry`, not installed,
// brought back through the saves window's own code.
void BringBack(const TListItems& list, const std::string& saveFolder, int entry, int slot)
{
    const std::string folder = ListedMod(list, entry).SaveGameFolder;
    const std::vector<std::string> versions = SlotVersions(folder, slot);
    if (versions.empty())
        return;
    QFile file(QString::fromStdString(versions.front()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::optional<FileVersion> version = VersionOf(file.readAll().toStdString());
    if (!version)
        return;
    Say("bring " + std::to_string(entry) + " " + std::to_string(slot) + " " +
        std::to_string(version->generation));
    TEntrySaves saves(folder, saveFolder, false);
    saves.List();
    saves.BringBack(slot, 0);
}

// The entry launched last, as the settings file records it.
std::string LastMod()
{
    return OpenSettings().ReadString(SectionDescription, KeyLastMod, DefaultLastMod);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    Application.SetExeName(argv[1]);
    const int firstGeneration = std::stoi(argv[2]);
    ReportedDialogs dialogs;
    SetDialogs(&dialogs);
    NoGame noGame;
    SetShell(&noGame);
    TForm1 form;
    form.Show();
    while (form.Caption() != FormCaption)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Say("ready");
    for (int i = 0;; ++i) {
        const int k = (std::stoi(LastMod()) + 1 + i % 2) % KillEntries;
        Say("launch " + std::to_string(k));
        form.ModList->SetItemIndex(k);
        Application.Guard([&] { form.ModListDblClick(); });
        if (LastMod() != std::to_string(k))
            return 1;
        GameSaves(form.Game.SaveFolder, k, 1 + i % KillSlots, firstGeneration + i);
        for (int slot = 1; slot <= KillSlots; ++slot)
            BringBack(*form.ModList, form.Game.SaveFolder, (k + 1) % KillEntries, slot);
    }
}
