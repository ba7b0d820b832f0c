// A new user's whole journey in a real window on the X server, through the
// real menu, real clicks on the list and Qt's own dialogs: first start and
// setup, two imports, launches with the game saving in between, a restart,
// and the saves of every entry where they belong.

#include "Image.h"
#include "ListBox.h"
#include "Memo.h"
#include "ModalDriver.h"
#include "StandInGame.h"
#include "StandInPrograms.h"
#include "TestProgram.h"
#include "TestText.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace {

using Lines = std::vector<std::string>;

const std::string RainyDays = "Rainy Days";
const std::string FastCars = "Fast Cars";

class Journey : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            QFile::copy(Q(Env("QUORVANE_PROGRAM_DIR") + "/original.bmp"), Q(program.Dir / "original.bmp")));
        saves = program.Dir.MakeFolder("User Files") + "/";
        PutSlots(saves, {{1, "unmodded 1"}, {2, "unmodded 2"}});
        game = program.Dir.MakeFolder("Game");
        program.Dir.Write("Game/data/script/main.scm", "main unmodded");
        program.Dir.Write("Game/data/script/script.img", "img unmodded");
        exe = game + "/gta_sa.exe";
        ASSERT_TRUE(QFile::copy(Q(Env("QUORVANE_FAKE_GAME")), Q(exe)));
        QFile::setPermissions(Q(exe), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The stand-in game is a Linux program: the wine it is started with runs it.
        programs.AddRunner("wine");
        // The demo's sample mods, as a user downloads them.
        for (const std::string& name : {RainyDays, FastCars}) {
            const QString from = Q(Env("QUORVANE_SAMPLE_MODS") + "/" + name + "/");
            program.Dir.MakeFolder("Downloads/" + name);
            for (const char* file : {"main.scm", "script.img", "screenshot.bmp", "description.txt"})
                ASSERT_TRUE(QFile::copy(from + file, Q(program.Dir / ("Downloads/" + name + "/") + file)))
                    << file;
        }
    }

    void StartFirstTime()
    {
        ModalDriver driver;
        driver.ChooseFile(Q(saves + "GTASAsf1.b")).ChooseFile(Q(exe));
        form = program.Start();
        EXPECT_TRUE(driver.Done());
    }

    // A later start of the program: a new window in the same program folder,
    // with nothing in memory from the run before.
    void Restart()
    {
        form.reset();
        program.Restart();
        form = program.Start();
    }

    // Menu "Mods", "Add a MOD", then the name prompt and the three file dialogs.
    void Import(const std::string& name)
    {
        const std::string from = program.Dir / ("Downloads/" + name + "/");
        ModalDriver driver;
        driver.TypeAndAccept(Q(name))
            .ChooseFile(Q(from + "screenshot.bmp"))
            .ChooseFile(Q(from + "description.txt"))
            .ChooseFile(Q(from + "main.scm"));
        ClickMenu(*form, *form->Mods1, *form->AddaMOD1);
        EXPECT_TRUE(driver.Done()) << name;
    }

    QPoint EntryCentre(int k) const
    {
        TListBox& list = *form->ModList;
        return list.visualItemRect(list.item(k)).center();
    }

    void Click(int k) const
    {
        QTest::mouseClick(form->ModList->viewport(), Qt::LeftButton, {}, EntryCentre(k));
    }

    // Double-clicks entry k and waits until the game it starts has run and
    // quit, as the player quits it before the next launch.
    void Launch(int k)
    {
        QTest::mouseDClick(form->ModList->viewport(), Qt::LeftButton, {}, EntryCentre(k));
        ++launches;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return GameRuns().size() >= launches && !SaveRequested(game); }, 10000))
            << "the game was not started";
        EXPECT_TRUE(WaitForGameToQuit(exe, form->StartedGame)) << "the game still runs";
    }

    // Makes the next game start save `content` into slot n.
    void GameWillSave(int n, const std::string& content) const { RequestSave(game, saves, n, content); }

    // What each game start found installed: "<main.scm> <script.img>".
    Lines GameRuns() const
    {
        Lines runs;
        for (const GameRun& run : GameRunsIn(game))
            runs.push_back(run.mainScm + " " + run.scriptImg);
        return runs;
    }

    std::string Folder(const std::string& name) const { return program.Dir / (name + "/"); }

    std::string DescriptionFile(const std::string& name) const
    {
        return program.Dir.Read("Downloads/" + name + "/description.txt");
    }

    // As the memo shows it: all of its lines, each with a CR LF, and the line
    // break the memo adds.
    std::string WholeDescription(const std::string& name) const
    {
        return Q(DescriptionFile(name)).replace("\n", "\r\n").toStdString() + "\r\n";
    }

    // The window as the user sees it, kept in the build tree.
    void Snapshot(const std::string& name) const
    {
        const QString folder = Q(Env("QUORVANE_TEST_OUTPUT") + "/journey");
        QDir().mkpath(folder);
        // Pending layouts of the list and the picture first.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(form->grab().save(folder + "/" + Q(name) + ".png")) << name;
    }

    // Between the steps that expect dialogs, any dialog fails the test.
    ModalDriver noDialogExpected;
    TestProgram program{"Quorvane", false};
    StandInPrograms programs;
    std::unique_ptr<TForm1> form;
    std::string saves, game, exe;
    std::size_t launches = 0;
};

TEST_F(Journey, SetupImportsLaunchesAndRestartKeepEachEntrysSaves)
{
    StartFirstTime();
    ASSERT_EQ(ListTexts(*form), Lines{"ORIGINAL"});
    EXPECT_TRUE(form->rect().contains(form->Client()->geometry()))
        << "the whole client area is in the window";
    EXPECT_EQ(form->Screenshot->Picture().size(), QSize(350, 239)) << "the default picture";
    Snapshot("1-first-start");

    Import(RainyDays);
    Import(FastCars);
    ASSERT_EQ(ListTexts(*form), (Lines{"ORIGINAL", RainyDays, FastCars}));
    Click(1);
    EXPECT_EQ(form->Description->Text(), WholeDescription(RainyDays)) << "all lines in the run of the import";
    EXPECT_EQ(form->Screenshot->Picture().size(), QSize(128, 88)) << "the sample's screenshot";
    Snapshot("2-two-mods-imported");

    GameWillSave(1, "Rainy Days slot 1");
    Launch(1);
    EXPECT_EQ(SlotsIn(saves), (Slots{{1, "Rainy Days slot 1"}})) << "a new mod starts with no saves";
    GameWillSave(2, "Fast Cars slot 2");
    Launch(2);
    EXPECT_EQ(SlotsIn(saves), (Slots{{2, "Fast Cars slot 2"}}));
    Snapshot("3-second-mod-launched");

    Restart();
    ASSERT_EQ(ListTexts(*form), (Lines{"ORIGINAL", RainyDays, FastCars}));
    Click(1);
    EXPECT_EQ(form->Description->Text(), WholeDescription(RainyDays)) << "whole after a restart too";
    Snapshot("4-after-restart");

    Launch(1);
    EXPECT_EQ(GameRuns(), (Lines{"Rainy Days mod Rainy Days mod", "Fast Cars mod Fast Cars mod",
                                 "Rainy Days mod Rainy Days mod"}));
    EXPECT_EQ(SlotsIn(saves), (Slots{{1, "Rainy Days slot 1"}}));
    EXPECT_EQ(SlotsIn(Folder("mod1")), (Slots{{1, "Rainy Days slot 1"}}));
    EXPECT_EQ(SlotsIn(Folder("mod2")), (Slots{{2, "Fast Cars slot 2"}}));
    EXPECT_EQ(SlotsIn(Folder("original")), (Slots{{1, "unmodded 1"}, {2, "unmodded 2"}}));
    Snapshot("5-first-mod-again");

    Click(0);
    Launch(0);
    EXPECT_EQ(SlotsIn(saves), (Slots{{1, "unmodded 1"}, {2, "unmodded 2"}}));
    EXPECT_EQ(program.Dir.Read("Game/data/script/main.scm"), "main unmodded");
    Snapshot("6-original-again");
}

} // namespace
