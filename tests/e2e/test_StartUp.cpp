// The real executable in a copy of its ready-to-run folder, started on the X
// server as a user starts it: it must come up with its window and stay, which
// catches a missing picture, a wrong folder layout, a crash or an early exit
// that the tests linking the libraries cannot see.

#include "SettingsText.h"
#include "TestProgram.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// All windows on the screen, one per line: `0x... "name": ("class" "class") ...`;
// Qt's own helper windows have no class.
QString WindowTree()
{
    return Output("xwininfo", {"-root", "-tree"});
}

bool HasWindow(const QString& title)
{
    return WindowTree().contains('"' + title + "\": (\"");
}

// The ids of the program's windows titled `title`.
QStringList WindowIds(const QString& title)
{
    QStringList ids;
    for (const QString& line : WindowTree().split('\n'))
        if (line.contains('"' + title + "\": (\""))
            ids << line.trimmed().section(' ', 0, 0);
    return ids;
}

// Menus open in windows that no window manager places; message boxes do not.
bool IsMenu(const QString& id)
{
    return Output("xwininfo", {"-id", id}).contains("Override Redirect State: yes");
}

class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string ready = std::getenv("QUORVANE_PROGRAM_DIR");
        program = dir.MakeFolder("Quorvane");
        for (const char* file : {"Quorvane", "original.bmp"})
            ASSERT_TRUE(QFile::copy(Q(ready + "/" + file), Q(program + "/" + file))) << file;
        saves = dir.MakeFolder("saves") + "/";
        PutSlots(saves, {{1, "slot 1"}});
        exe = dir.Write("game/gta_sa.exe", "game");
        dir.Write("game/data/script/main.scm", "main");
        dir.Write("game/data/script/script.img", "img");
    }

    ~StartUp() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    void Configure() const
    {
        dir.Write("Quorvane/Quorvane.INI",
                  SettingsText()
                      .Game(saves, exe, dir.Path() + "/game/data/script/")
                      .LastMod("0")
                      .Entry(0, "ORIGINAL", "unmodded", program + "/original.bmp", saves, saves));
    }

    void Start()
    {
        process.setWorkingDirectory(Q(dir.Path()));
        process.start(Q(program + "/Quorvane"));
        ASSERT_TRUE(process.waitForStarted());
    }

    void ExpectWindow(const QString& title) const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return HasWindow(title); }, 20000))
            << "no window \"" << title.toStdString() << "\"\n"
            << WindowTree().toStdString();
    }

    // Types into the dialog, as a user does, once it has the keyboard focus:
    // keys sent before that go astray.
    static void TypeInto(const QString& title, const std::string& text)
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return Output("xdotool", {"getwindowfocus", "getwindowname"}).trimmed() == title;
            },
            20000))
            << "\"" << title.toStdString() << "\" never got the focus";
        Output("xdotool", {"type", "--delay", "5", Q(text)});
        Output("xdotool", {"key", "Return"});
    }

    // The main window stays up alone: no error box, no exit. It opens its menu
    // for a click on the menu bar only once its activation, loading included,
    // has returned without an error box, which would have taken the click.
    void ExpectRunningWithItsWindow()
    {
        const QString window = WindowIds("Quorvane V 0.7").value(0);
        ASSERT_FALSE(window.isEmpty()) << WindowTree().toStdString();
        Output("xdotool", {"mousemove", "--window", window, "20", "10", "click", "1"});
        ASSERT_TRUE(QTest::qWaitFor([] { return !WindowIds("Quorvane").isEmpty(); }, 20000))
            << "the window did not answer a click on its menu\n"
            << WindowTree().toStdString();
        for (const QString& id : WindowIds("Quorvane"))
            EXPECT_TRUE(IsMenu(id)) << "an error box\n" << WindowTree().toStdString();
        Output("xdotool", {"key", "Escape"});
        EXPECT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    }

    // Gives the main window the keyboard focus, once the X server has seen
    // every window titled `gone` go.
    static void FocusTheWindow(const QString& gone)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return WindowIds(gone).isEmpty(); }, 20000))
            << "a box stays\n"
            << WindowTree().toStdString();
        Output("xdotool", {"windowfocus", "--sync", WindowIds("Quorvane V 0.7").value(0)});
    }

    void Stop()
    {
        process.terminate();
        EXPECT_TRUE(process.waitForFinished(10000));
        EXPECT_FALSE(HasWindow("Quorvane V 0.7"));
    }

    TempFolder dir;
    std::string program, saves, exe;
    QProcess process;
};

// Entry 0 shows the picture shipped beside the executable.
TEST_F(StartUp, ConfiguredShowsItsWindowWithTheShippedPicture)
{
    Configure();
    Start();
    ExpectWindow("Quorvane V 0.7");
    ExpectRunningWithItsWindow();
    Stop();
}

// The program must outlive the closing of the setup's dialogs.
TEST_F(StartUp, FirstStartAsksForTheGameAndStays)
{
    Start();
    ExpectWindow("Where save files are located??");
    TypeInto("Where save files are located??", saves + "GTASAsf1.b");
    ExpectWindow("Where EXE file is located??");
    TypeInto("Where EXE file is located??", exe);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dir.Exists("Quorvane/original/original.bmp"); }, 10000));
    ExpectRunningWithItsWindow();
    EXPECT_NE(dir.Read("Quorvane/Quorvane.INI").find("\r\nNAME0=ORIGINAL\r\n"), std::string::npos);
    Stop();
}

// The second start on the folder, as a second double-click on the desktop
// entry makes it, or as a copy of the program under another name: a box says
// why, and it ends having touched nothing.
class SecondStart : public StartUp, public ::testing::WithParamInterface<const char*> { };

TEST_P(SecondStart, ShowsWhyAndLeavesAllToTheFirst)
{
    Configure();
    Start();
    ExpectWindow("Quorvane V 0.7");
    const std::string copy = program + "/" + GetParam();
    if (!QFile::exists(Q(copy))) {
        ASSERT_TRUE(QFile::copy(Q(program + "/Quorvane"), Q(copy)));
    }
    const auto before = FilesUnder(dir.Path());

    QProcess second;
    second.setWorkingDirectory(Q(dir.Path()));
    second.start(Q(copy));
    // Captioned with the program's name, as its settings file is named.
    const QString caption = GetParam();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !WindowIds(caption).isEmpty(); }, 20000))
        << "no message box\n"
        << WindowTree().toStdString();
    // Qt's message box on X offers no way to read its text back.
    const QString box = WindowIds(caption).value(0);
    EXPECT_FALSE(IsMenu(box));
    EXPECT_EQ(WindowIds("Quorvane V 0.7").size(), 1);
    Output("xdotool", {"windowfocus", "--sync", box, "key", "Return"});
    // A second start that was not refused has a window of its own, which the
    // steps below would take for the first's.
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second start goes on";
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_EQ(FilesUnder(dir.Path()), before);
    // The box took the keyboard focus from the window, and nothing gives it
    // back without a window manager: a user clicks into the window first.
    FocusTheWindow(caption);
    ExpectRunningWithItsWindow();
    Stop();
}

INSTANTIATE_TEST_SUITE_P(, SecondStart, ::testing::Values("Quorvane", "Other"),
                         [](const auto& row) { return std::string(row.param) + "OnTheSameFolder"; });

// The system releases the lock of a killed program: the next start is not refused.
TEST_F(StartUp, AKilledStartLeavesTheFolderFree)
{
    Configure();
    Start();
    ExpectWindow("Quorvane V 0.7");
    process.kill();
    ASSERT_TRUE(process.waitForFinished());
    ASSERT_TRUE(QTest::qWaitFor([] { return !HasWindow("Quorvane V 0.7"); }, 20000));
    EXPECT_TRUE(dir.Exists("Quorvane/Quorvane.lock")) << "the file stays";

    Start();
    ExpectWindow("Quorvane V 0.7");
    ExpectRunningWithItsWindow();
    Stop();
}

TEST(MainWindowLifetime, ClosingTheWindowEndsTheProgram)
{
    TestProgram program;
    program.WriteSettings(SettingsText().Game("/saves/", "/game/gta_sa.exe"));
    const auto form = program.Start();
    QTimer::singleShot(0, form.get(), [&] { form->close(); });
    // Should the loop go on, this ends it and fails the test.
    bool stillRunning = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        stillRunning = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(stillRunning);
}

} // namespace
