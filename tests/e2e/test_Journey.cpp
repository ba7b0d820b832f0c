// SPDX-License-Identifier: GPL-3.0-or-later
// A new user's whole journey in a real window on the X server, through the
// real menu, real clicks on the list and Qt's own dialogs: first start and
// setup, two imports, launches with the game saving in between, a restart,
// and the saves of every entry where they belong.

#include "ListBox.h"
#include "ModalDriver.h"
#include "PictureView.h"
#include "StandInGame.h"
#include "StandInPrograms.h"
#include "TestProgram.h"
#include "TestText.h"
#include "TextView.h"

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
            QFile::copy(q(env("QUORVANE_PROGRAM_DIR") + "/original.bmp"), q(program.dir / "original.bmp")));
        saves = program.dir.makeFolder("User Files") + "/";
        putSlots(saves, {{1, "unmodded 1"}, {2, "unmodded 2"}});
        game = program.dir.makeFolder("Game");
        program.dir.write("Game/data/script/main.scm", "main unmodded");
        program.dir.write("Game/data/script/script.img", "img unmodded");
        exe = game + "/gta_sa.exe";
        ASSERT_TRUE(QFile::copy(q(env("QUORVANE_FAKE_GAME")), q(exe)));
        QFile::setPermissions(q(exe), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The stand-in game is a Linux program: the wine it is started with runs it.
        programs.addRunner("wine");
        // The demo's sample mods, as a user downloads them.
        for (const std::string& name : {RainyDays, FastCars}) {
            const QString from = q(env("QUORVANE_SAMPLE_MODS") + "/" + name + "/");
            program.dir.makeFolder("Downloads/" + name);
            for (const char* file : {"main.scm", "script.img", "screenshot.bmp", "description.txt"})
                ASSERT_TRUE(QFile::copy(from + file, q(program.dir / ("Downloads/" + name + "/") + file)))
                    << file;
        }
    }

    void startFirstTime()
    {
        ModalDriver driver;
        driver.chooseFile(q(saves + "GTASAsf1.b")).chooseFile(q(exe));
        form = program.start();
        EXPECT_TRUE(driver.done());
    }

    // A later start of the program: a new window in the same program folder,
    // with nothing in memory from the run before.
    void restart()
    {
        form.reset();
        program.restart();
        form = program.start();
    }

    // Menu "Mods", "Add a MOD", then the name prompt and the three file dialogs.
    void import(const std::string& name)
    {
        const std::string from = program.dir / ("Downloads/" + name + "/");
        ModalDriver driver;
        driver.typeAndAccept(q(name))
            .chooseFile(q(from + "screenshot.bmp"))
            .chooseFile(q(from + "description.txt"))
            .chooseFile(q(from + "main.scm"));
        clickMenu(*form, *partsOf(*form).modsMenu, *partsOf(*form).addModAction);
        EXPECT_TRUE(driver.done()) << name;
    }

    QPoint entryCentre(int k) const
    {
        ListBox& list = *partsOf(*form).modList;
        return list.visualItemRect(list.item(k)).center();
    }

    void click(int k) const
    {
        QTest::mouseClick(partsOf(*form).modList->viewport(), Qt::LeftButton, {}, entryCentre(k));
    }

    // Double-clicks entry k and waits until the game it starts has run and
    // quit, as the player quits it before the next launch.
    void launch(int k)
    {
        QTest::mouseDClick(partsOf(*form).modList->viewport(), Qt::LeftButton, {}, entryCentre(k));
        ++launches;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return gameRuns().size() >= launches && !saveRequested(game); }, 10000))
            << "the game was not started";
        EXPECT_TRUE(waitForGameToQuit(exe, form->startedGame())) << "the game still runs";
    }

    // Makes the next game start save `content` into slot n.
    void gameWillSave(int n, const std::string& content) const { requestSave(game, saves, n, content); }

    // What each game start found installed: "<main.scm> <script.img>".
    Lines gameRuns() const
    {
        Lines runs;
        for (const GameRun& run : gameRunsIn(game))
            runs.push_back(run.mainScm + " " + run.scriptImg);
        return runs;
    }

    std::string folder(const std::string& name) const { return program.dir / (name + "/"); }

    std::string descriptionFile(const std::string& name) const
    {
        return program.dir.read("Downloads/" + name + "/description.txt");
    }

    // As the memo shows it: all of its lines, each with a CR LF, and the line
    // break the memo adds.
    std::string wholeDescription(const std::string& name) const
    {
        return q(descriptionFile(name)).replace("\n", "\r\n").toStdString() + "\r\n";
    }

    // The window as the user sees it, kept in the build tree.
    void snapshot(const std::string& name) const
    {
        const QString folder = q(env("QUORVANE_TEST_OUTPUT") + "/journey");
        QDir().mkpath(folder);
        // Pending layouts of the list and the picture first.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(form->grab().save(folder + "/" + q(name) + ".png")) << name;
    }

    // Between the steps that expect dialogs, any dialog fails the test.
    ModalDriver noDialogExpected;
    TestProgram program{"Quorvane", false};
    StandInPrograms programs;
    std::unique_ptr<MainWindow> form;
    std::string saves, game, exe;
    std::size_t launches = 0;
};

TEST_F(Journey, SetupImportsLaunchesAndRestartKeepEachEntrysSaves)
{
    startFirstTime();
    ASSERT_EQ(listTexts(*form), Lines{"ORIGINAL"});
    EXPECT_TRUE(form->rect().contains(form->client()->geometry()))
        << "the whole client area is in the window";
    EXPECT_EQ(partsOf(*form).screenshot->picture().size(), QSize(350, 239)) << "the default picture";
    snapshot("1-first-start");

    import(RainyDays);
    import(FastCars);
    ASSERT_EQ(listTexts(*form), (Lines{"ORIGINAL", RainyDays, FastCars}));
    click(1);
    EXPECT_EQ(partsOf(*form).description->text(), wholeDescription(RainyDays))
        << "all lines in the run of the import";
    EXPECT_EQ(partsOf(*form).screenshot->picture().size(), QSize(128, 88)) << "the sample's screenshot";
    snapshot("2-two-mods-imported");

    gameWillSave(1, "Rainy Days slot 1");
    launch(1);
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "Rainy Days slot 1"}})) << "a new mod starts with no saves";
    gameWillSave(2, "Fast Cars slot 2");
    launch(2);
    EXPECT_EQ(slotsIn(saves), (Slots{{2, "Fast Cars slot 2"}}));
    snapshot("3-second-mod-launched");

    restart();
    ASSERT_EQ(listTexts(*form), (Lines{"ORIGINAL", RainyDays, FastCars}));
    click(1);
    EXPECT_EQ(partsOf(*form).description->text(), wholeDescription(RainyDays)) << "whole after a restart too";
    snapshot("4-after-restart");

    launch(1);
    EXPECT_EQ(gameRuns(), (Lines{"Rainy Days mod Rainy Days mod", "Fast Cars mod Fast Cars mod",
                                 "Rainy Days mod Rainy Days mod"}));
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "Rainy Days slot 1"}}));
    EXPECT_EQ(slotsIn(folder("mod1")), (Slots{{1, "Rainy Days slot 1"}}));
    EXPECT_EQ(slotsIn(folder("mod2")), (Slots{{2, "Fast Cars slot 2"}}));
    EXPECT_EQ(slotsIn(folder("original")), (Slots{{1, "unmodded 1"}, {2, "unmodded 2"}}));
    snapshot("5-first-mod-again");

    click(0);
    launch(0);
    EXPECT_EQ(slotsIn(saves), (Slots{{1, "unmodded 1"}, {2, "unmodded 2"}}));
    EXPECT_EQ(program.dir.read("Game/data/script/main.scm"), "main unmodded");
    snapshot("6-original-again");
}

} // namespace
