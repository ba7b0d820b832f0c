// The kill test's child: launches entries of a configured program one after
// the other through the real double-click handler, the game saving one slot
// after each, until it is killed.
//
//   launchchild <program executable path> <first generation>
//
// Prints, each line flushed at once: "ready" once the catalogue is listed,
// "launch <k>" before each launch, "saved <k> <slot> <generation>" once the
// game's save is on disk, and "shown <text>" for anything the program shows.

#include "Application.h"
#include "Dialogs.h"
#include "FileVersion.h"
#include "IniFile.h"
#include "ListBox.h"
#include "Settings.h"
#include "Shell.h"
#include "principal.h"

#include <QApplication>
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
    }
}
