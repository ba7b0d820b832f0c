// The real executable in a copy of its ready-to-run folder, started on the X
// server as a user starts it: it must come up with its window and stay, which
// catches a missing picture, a wrong folder layout, a crash or an early exit
// that the tests linking the libraries cannot see.

#include "SettingsText.h"
#include "TestProgram.h"
#include "TestText.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <xcb/xcb.h>

namespace {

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

// The window's X properties, as xprop prints them, one a line.
QString Properties(const QString& id)
{
    return Output("xprop", {"-id", id});
}

// The window's size on the screen, in the screen's pixels.
QSize SizeOf(const QString& id)
{
    const QString info = Output("xwininfo", {"-id", id});
    const auto number = [&](const char* name) {
        return QRegularExpression(QString(name) + ": (\\d+)").match(info).captured(1).toInt();
    };
    return {number("Width"), number("Height")};
}

// Asks window `id` to close, as a window manager does when its close button is clicked.
void CloseAsTheWindowManagerDoes(const QString& id)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id.toUInt(nullptr, 16);
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so that the server has taken the message before the connection
    // ends: a message merely flushed was at times lost.
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&message)));
    EXPECT_EQ(error, nullptr) << "the close message was refused";
    std::free(error);
    xcb_disconnect(connection);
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
        dir.Write("Quorvane/Quorvane.INI", SettingsText()
                                               .Game(saves, exe, dir.Path() + "/game/data/script/")
                                               .LastMod("0")
                                               .Entry(0, "ORIGINAL", "unmodded", program + "/original.bmp",
                                                      program + "/original/", program + "/original/"));
    }

    // `scale`: the factor the desktop scales windows by.
    void Start(const QString& scale = "1")
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", scale);
        process.setProcessEnvironment(environment);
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
        WaitForFocus(title);
        Output("xdotool", {"type", "--delay", "5", Q(text)});
        Output("xdotool", {"key", "Return"});
    }

    static void WaitForFocus(const QString& title)
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return Output("xdotool", {"getwindowfocus", "getwindowname"}).trimmed() == title;
            },
            20000))
            << "\"" << title.toStdString() << "\" never got the focus";
    }

    // Closes the program's box with Enter, once it is shown and has the
    // keyboard focus: a box listed but not yet mapped takes no key, and the
    // main window's own activation may take the focus back from it once.
    static void CloseTheBox()
    {
        const auto shown = [] {
            const QString box = WindowIds("Quorvane").value(0);
            return !box.isEmpty() && Output("xwininfo", {"-id", box}).contains("Map State: IsViewable");
        };
        ASSERT_TRUE(QTest::qWaitFor(shown, 20000)) << "no message box\n" << WindowTree().toStdString();
        const auto focused = [] {
            Output("xdotool", {"windowfocus", "--sync", WindowIds("Quorvane").value(0)});
            return Output("xdotool", {"getwindowfocus", "getwindowname"}).trimmed() == "Quorvane";
        };
        ASSERT_TRUE(QTest::qWaitFor(focused, 20000)) << "the box never got the focus";
        Output("xdotool", {"key", "Return"});
    }

    // The program ended by itself, with status `code`.
    void ExpectEnded(int code)
    {
        ASSERT_TRUE(process.waitForFinished(20000)) << "still running\n" << WindowTree().toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), code) << process.readAllStandardError().toStdString();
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

// A first start that records nothing ends, once its box is closed, with a
// status that tells a launcher it failed.
TEST_F(StartUp, FirstStartCancelledEndsWithAFailure)
{
    Start();
    ExpectWindow("Where save files are located??");
    WaitForFocus("Where save files are located??");
    Output("xdotool", {"key", "Escape"});
    CloseTheBox();
    ExpectEnded(1);
    EXPECT_FALSE(dir.Exists("Quorvane/Quorvane.INI"));
}

TEST_F(StartUp, FirstStartWhoseBackupFailedEndsWithAFailure)
{
    QFile::remove(Q(dir / "game/data/script/script.img"));
    Start();
    ExpectWindow("Where save files are located??");
    TypeInto("Where save files are located??", saves + "GTASAsf1.b");
    ExpectWindow("Where EXE file is located??");
    TypeInto("Where EXE file is located??", exe);
    CloseTheBox();
    ExpectEnded(1);
    EXPECT_FALSE(dir.Exists("Quorvane/Quorvane.INI"));
}

// The settings cannot be read (a folder in their place): the error box, and
// the window, once closed, ends the program with a failure.
TEST_F(StartUp, AStartUpEndingOnAnErrorBoxEndsWithAFailure)
{
    dir.MakeFolder("Quorvane/Quorvane.INI");
    Start();
    CloseTheBox();
    ExpectWindow("Quorvane V 0.7");
    FocusTheWindow("Quorvane");
    CloseAsTheWindowManagerDoes(WindowIds("Quorvane V 0.7").value(0));
    ExpectEnded(1);
}

// A pipe in the lock's place would hold the start up for good: a box says
// what to remove, and the program ends with a failure.
TEST_F(StartUp, APipeInTheLocksPlaceIsRefusedWithABox)
{
    Configure();
    ASSERT_EQ(::mkfifo((program + "/Quorvane.lock").c_str(), 0644), 0);
    Start();
    CloseTheBox();
    ExpectEnded(1);
    EXPECT_FALSE(HasWindow("Quorvane V 0.7"));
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
    EXPECT_TRUE(Properties(box).contains("_NET_WM_ICON(CARDINAL) = ")) << "the program's icon";
    EXPECT_EQ(WindowIds("Quorvane V 0.7").size(), 1);
    Output("xdotool", {"windowfocus", "--sync", box, "key", "Return"});
    // A second start that was not refused has a window of its own, which the
    // steps below would take for the first's.
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second start goes on";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1) << "refused";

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

// A window as any desktop program's: listed in the taskbar and the window
// switcher, which leave out utility windows and windows transient for another;
// fixed in size; with the program's icon.
TEST_F(StartUp, TheWindowIsANormalTopLevelWindowOfFixedSizeWithTheIcon)
{
    Configure();
    Start();
    ExpectWindow("Quorvane V 0.7");
    ExpectRunningWithItsWindow();
    const QString window = WindowIds("Quorvane V 0.7").value(0);
    const QString properties = Properties(window);

    EXPECT_TRUE(properties.contains("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL\n"))
        << properties.toStdString();
    EXPECT_FALSE(properties.contains("WM_TRANSIENT_FOR")) << properties.toStdString();
    EXPECT_TRUE(properties.contains("_NET_WM_ICON(CARDINAL) = ")) << "the program's icon";
    const QSize size = SizeOf(window);
    const QString fixed = QString("size: %1 by %2\n").arg(size.width()).arg(size.height());
    EXPECT_TRUE(properties.contains("program specified minimum " + fixed) &&
                properties.contains("program specified maximum " + fixed))
        << properties.toStdString();
    Stop();
}

// At 200 % the window is the same window, every part twice as large.
TEST_F(StartUp, At200PercentTheWindowIsLaidOutAtTwiceItsSize)
{
    Configure();
    Start();
    ExpectWindow("Quorvane V 0.7");
    const QSize normal = SizeOf(WindowIds("Quorvane V 0.7").value(0));
    Stop();
    Start("2");
    ExpectWindow("Quorvane V 0.7");
    ExpectRunningWithItsWindow();

    EXPECT_EQ(SizeOf(WindowIds("Quorvane V 0.7").value(0)), normal * 2);
    Stop();
}

TEST_F(StartUp, TheProgramEndsWithinHalfASecondOfItsWindowClosing)
{
    Configure();
    Start();
    ExpectWindow("Quorvane V 0.7");
    ExpectRunningWithItsWindow();

    CloseAsTheWindowManagerDoes(WindowIds("Quorvane V 0.7").value(0));
    EXPECT_TRUE(process.waitForFinished(500)) << "still running half a second after its window closed";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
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
