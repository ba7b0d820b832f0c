// SPDX-License-Identifier: GPL-3.0-or-later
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

QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// All windows on the screen, one per line: `0x... "name": ("class" "class") ...`;
// Qt's own helper windows have no class.
QString windowTree()
{
    return output("xwininfo", {"-root", "-tree"});
}

bool hasWindow(const QString& title)
{
    return windowTree().contains('"' + title + "\": (\"");
}

// The ids of the program's windows titled `title`.
QStringList windowIds(const QString& title)
{
    QStringList ids;
    for (const QString& line : windowTree().split('\n'))
        if (line.contains('"' + title + "\": (\""))
            ids << line.trimmed().section(' ', 0, 0);
    return ids;
}

// The window's X properties, as xprop prints them, one a line.
QString windowProperties(const QString& id)
{
    return output("xprop", {"-id", id});
}

// The window's size on the screen, in the screen's pixels.
QSize sizeOf(const QString& id)
{
    const QString info = output("xwininfo", {"-id", id});
    const auto number = [&](const char* name) {
        return QRegularExpression(QString(name) + ": (\\d+)").match(info).captured(1).toInt();
    };
    return {number("Width"), number("Height")};
}

// Asks window `id` to close, as a window manager does when its close button is clicked.
void closeAsTheWindowManagerDoes(const QString& id)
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
bool isMenu(const QString& id)
{
    return output("xwininfo", {"-id", id}).contains("Override Redirect State: yes");
}

class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string ready = std::getenv("QUORVANE_PROGRAM_DIR");
        program = dir.makeFolder("Quorvane");
        for (const char* file : {"Quorvane", "original.bmp"})
            ASSERT_TRUE(QFile::copy(q(ready + "/" + file), q(program + "/" + file))) << file;
        saves = dir.makeFolder("saves") + "/";
        putSlots(saves, {{1, "slot 1"}});
        exe = dir.write("game/gta_sa.exe", "game");
        dir.write("game/data/script/main.scm", "main");
        dir.write("game/data/script/script.img", "img");
    }

    ~StartUp() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    void configure() const
    {
        dir.write("Quorvane/Quorvane.INI", SettingsText()
                                               .game(saves, exe, dir.path() + "/game/data/script/")
                                               .lastMod("0")
                                               .entry(0, "ORIGINAL", "unmodded", program + "/original.bmp",
                                                      program + "/original/", program + "/original/"));
    }

    // `scale`: the factor the desktop scales windows by.
    void start(const QString& scale = "1")
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", scale);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(q(dir.path()));
        process.start(q(program + "/Quorvane"));
        ASSERT_TRUE(process.waitForStarted());
    }

    void expectWindow(const QString& title) const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return hasWindow(title); }, 20000))
            << "no window \"" << title.toStdString() << "\"\n"
            << windowTree().toStdString();
    }

    // Types into the dialog, as a user does, once it has the keyboard focus:
    // keys sent before that go astray.
    static void typeInto(const QString& title, const std::string& text)
    {
        waitForFocus(title);
        output("xdotool", {"type", "--delay", "5", q(text)});
        output("xdotool", {"key", "Return"});
    }

    static void waitForFocus(const QString& title)
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return output("xdotool", {"getwindowfocus", "getwindowname"}).trimmed() == title;
            },
            20000))
            << "\"" << title.toStdString() << "\" never got the focus";
    }

    // The program's message box, "" while none is shown. Told by its type: the
    // main window is titled as the box until its start-up names it, and so
    // are the lists a file name's completer opens.
    static QString shownBox()
    {
        for (const QString& id : windowIds("Quorvane"))
            if (output("xprop", {"-id", id, "_NET_WM_WINDOW_TYPE"}).contains("_NET_WM_WINDOW_TYPE_DIALOG") &&
                output("xwininfo", {"-id", id}).contains("Map State: IsViewable"))
                return id;
        return {};
    }

    // Closes the program's box with Enter, once it has the keyboard focus: a
    // box listed but not yet mapped takes no key, and the main window's own
    // activation may take the focus back from it once. The box is told by
    // its id, so that the key is known to have closed that box.
    static void closeTheBox()
    {
        QString box;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(box = shownBox()).isEmpty(); }, 20000))
            << "no message box\n"
            << windowTree().toStdString();
        const auto focused = [&] {
            output("xdotool", {"windowfocus", "--sync", box});
            return output("xdotool", {"getwindowfocus"}).trimmed().toUInt() == box.toUInt(nullptr, 16);
        };
        ASSERT_TRUE(QTest::qWaitFor(focused, 20000)) << "the box never got the focus";
        output("xdotool", {"key", "Return"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !windowIds("Quorvane").contains(box); }, 20000))
            << "the box stays after Enter\n"
            << windowTree().toStdString();
    }

    // The program ended by itself, with status `code`. Asked first, as an
    // earlier wait may have seen the end already, and waitForFinished() then
    // says no.
    void expectEnded(int code)
    {
        ASSERT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished(20000))
            << "still running\n"
            << windowTree().toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), code) << process.readAllStandardError().toStdString();
    }

    // The main window stays up alone: no error box, no exit. It opens its menu
    // for a click on the menu bar only once its activation, loading included,
    // has returned without an error box, which would have taken the click.
    void expectRunningWithItsWindow()
    {
        const QString window = windowIds("Quorvane V 0.7").value(0);
        ASSERT_FALSE(window.isEmpty()) << windowTree().toStdString();
        output("xdotool", {"mousemove", "--window", window, "20", "10", "click", "1"});
        ASSERT_TRUE(QTest::qWaitFor([] { return !windowIds("Quorvane").isEmpty(); }, 20000))
            << "the window did not answer a click on its menu\n"
            << windowTree().toStdString();
        for (const QString& id : windowIds("Quorvane"))
            EXPECT_TRUE(isMenu(id)) << "an error box\n" << windowTree().toStdString();
        output("xdotool", {"key", "Escape"});
        EXPECT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    }

    // Gives the main window the keyboard focus, once the X server has seen
    // every window titled `gone` go.
    static void focusTheWindow(const QString& gone)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return windowIds(gone).isEmpty(); }, 20000))
            << "a box stays\n"
            << windowTree().toStdString();
        output("xdotool", {"windowfocus", "--sync", windowIds("Quorvane V 0.7").value(0)});
    }

    void stop()
    {
        process.terminate();
        EXPECT_TRUE(process.waitForFinished(10000));
        EXPECT_FALSE(hasWindow("Quorvane V 0.7"));
    }

    TempFolder dir;
    std::string program, saves, exe;
    QProcess process;
};

// Entry 0 shows the picture shipped beside the executable.
TEST_F(StartUp, ConfiguredShowsItsWindowWithTheShippedPicture)
{
    configure();
    start();
    expectWindow("Quorvane V 0.7");
    expectRunningWithItsWindow();
    stop();
}

// The program must outlive the closing of the setup's dialogs.
TEST_F(StartUp, FirstStartAsksForTheGameAndStays)
{
    start();
    expectWindow("Where save files are located??");
    typeInto("Where save files are located??", saves + "GTASAsf1.b");
    expectWindow("Where EXE file is located??");
    typeInto("Where EXE file is located??", exe);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dir.exists("Quorvane/original/original.bmp"); }, 10000));
    expectRunningWithItsWindow();
    EXPECT_NE(dir.read("Quorvane/Quorvane.INI").find("\r\nNAME0=ORIGINAL\r\n"), std::string::npos);
    stop();
}

// A first start that records nothing ends, once its box is closed, with a
// status that tells a launcher it failed.
TEST_F(StartUp, FirstStartCancelledEndsWithAFailure)
{
    start();
    expectWindow("Where save files are located??");
    waitForFocus("Where save files are located??");
    output("xdotool", {"key", "Escape"});
    closeTheBox();
    expectEnded(1);
    EXPECT_FALSE(dir.exists("Quorvane/Quorvane.INI"));
}

TEST_F(StartUp, FirstStartWhoseBackupFailedEndsWithAFailure)
{
    QFile::remove(q(dir / "game/data/script/script.img"));
    start();
    expectWindow("Where save files are located??");
    typeInto("Where save files are located??", saves + "GTASAsf1.b");
    expectWindow("Where EXE file is located??");
    typeInto("Where EXE file is located??", exe);
    closeTheBox();
    expectEnded(1);
    EXPECT_FALSE(dir.exists("Quorvane/Quorvane.INI"));
}

// The settings cannot be read (a folder in their place): the error box, and
// the window, once closed, ends the program with a failure.
TEST_F(StartUp, AStartUpEndingOnAnErrorBoxEndsWithAFailure)
{
    dir.makeFolder("Quorvane/Quorvane.INI");
    start();
    closeTheBox();
    expectWindow("Quorvane V 0.7");
    focusTheWindow("Quorvane");
    closeAsTheWindowManagerDoes(windowIds("Quorvane V 0.7").value(0));
    expectEnded(1);
}

// A pipe in the lock's place would hold the start up for good: a box says
// what to remove, and the program ends with a failure.
TEST_F(StartUp, APipeInTheLocksPlaceIsRefusedWithABox)
{
    configure();
    ASSERT_EQ(::mkfifo((program + "/Quorvane.lock").c_str(), 0644), 0);
    start();
    closeTheBox();
    expectEnded(1);
    EXPECT_FALSE(hasWindow("Quorvane V 0.7"));
}

// The second start on the folder, as a second double-click on the desktop
// entry makes it, or as a copy of the program under another name: a box says
// why, and it ends having touched nothing.
class SecondStart : public StartUp, public ::testing::WithParamInterface<const char*> { };

TEST_P(SecondStart, ShowsWhyAndLeavesAllToTheFirst)
{
    configure();
    start();
    expectWindow("Quorvane V 0.7");
    const std::string copy = program + "/" + GetParam();
    if (!QFile::exists(q(copy))) {
        ASSERT_TRUE(QFile::copy(q(program + "/Quorvane"), q(copy)));
    }
    const auto before = filesUnder(dir.path());

    QProcess second;
    second.setWorkingDirectory(q(dir.path()));
    second.start(q(copy));
    // Captioned with the program's name, as its settings file is named.
    const QString caption = GetParam();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !windowIds(caption).isEmpty(); }, 20000))
        << "no message box\n"
        << windowTree().toStdString();
    // Qt's message box on X offers no way to read its text back.
    const QString box = windowIds(caption).value(0);
    EXPECT_FALSE(isMenu(box));
    EXPECT_TRUE(windowProperties(box).contains("_NET_WM_ICON(CARDINAL) = ")) << "the program's icon";
    EXPECT_EQ(windowIds("Quorvane V 0.7").size(), 1);
    output("xdotool", {"windowfocus", "--sync", box, "key", "Return"});
    // A second start that was not refused has a window of its own, which the
    // steps below would take for the first's.
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second start goes on";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1) << "refused";

    EXPECT_EQ(filesUnder(dir.path()), before);
    // The box took the keyboard focus from the window, and nothing gives it
    // back without a window manager: a user clicks into the window first.
    focusTheWindow(caption);
    expectRunningWithItsWindow();
    stop();
}

INSTANTIATE_TEST_SUITE_P(, SecondStart, ::testing::Values("Quorvane", "Other"),
                         [](const auto& row) { return std::string(row.param) + "OnTheSameFolder"; });

// The system releases the lock of a killed program: the next start is not refused.
TEST_F(StartUp, AKilledStartLeavesTheFolderFree)
{
    configure();
    start();
    expectWindow("Quorvane V 0.7");
    process.kill();
    ASSERT_TRUE(process.waitForFinished());
    ASSERT_TRUE(QTest::qWaitFor([] { return !hasWindow("Quorvane V 0.7"); }, 20000));
    EXPECT_TRUE(dir.exists("Quorvane/Quorvane.lock")) << "the file stays";

    start();
    expectWindow("Quorvane V 0.7");
    expectRunningWithItsWindow();
    stop();
}

// A window as any desktop program's: listed in the taskbar and the window
// switcher, which leave out utility windows and windows transient for another;
// fixed in size; with the program's icon.
TEST_F(StartUp, TheWindowIsANormalTopLevelWindowOfFixedSizeWithTheIcon)
{
    configure();
    start();
    expectWindow("Quorvane V 0.7");
    expectRunningWithItsWindow();
    const QString window = windowIds("Quorvane V 0.7").value(0);
    const QString properties = windowProperties(window);

    EXPECT_TRUE(properties.contains("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL\n"))
        << properties.toStdString();
    EXPECT_FALSE(properties.contains("WM_TRANSIENT_FOR")) << properties.toStdString();
    EXPECT_TRUE(properties.contains("_NET_WM_ICON(CARDINAL) = ")) << "the program's icon";
    const QSize size = sizeOf(window);
    const QString fixed = QString("size: %1 by %2\n").arg(size.width()).arg(size.height());
    EXPECT_TRUE(properties.contains("program specified minimum " + fixed) &&
                properties.contains("program specified maximum " + fixed))
        << properties.toStdString();
    stop();
}

// At 200 % the window is the same window, every part twice as large.
TEST_F(StartUp, At200PercentTheWindowIsLaidOutAtTwiceItsSize)
{
    configure();
    start();
    expectWindow("Quorvane V 0.7");
    const QSize normal = sizeOf(windowIds("Quorvane V 0.7").value(0));
    stop();
    start("2");
    expectWindow("Quorvane V 0.7");
    expectRunningWithItsWindow();

    EXPECT_EQ(sizeOf(windowIds("Quorvane V 0.7").value(0)), normal * 2);
    stop();
}

TEST_F(StartUp, TheProgramEndsWithinHalfASecondOfItsWindowClosing)
{
    configure();
    start();
    expectWindow("Quorvane V 0.7");
    expectRunningWithItsWindow();

    closeAsTheWindowManagerDoes(windowIds("Quorvane V 0.7").value(0));
    EXPECT_TRUE(process.waitForFinished(500)) << "still running half a second after its window closed";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(MainWindowLifetime, ClosingTheWindowEndsTheProgram)
{
    TestProgram program;
    program.writeSettings(SettingsText().game("/saves/", "/game/gta_sa.exe"));
    const auto form = program.start();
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
