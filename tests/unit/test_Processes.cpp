// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStarter.h"
#include "Processes.h"
#include "RunningProcess.h"
#include "TempFolder.h"
#include "TempHome.h"
#include "TestText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The state letter of /proc/<pid>/stat, after the name in brackets.
char stateOf(long pid)
{
    QFile file(QString("/proc/%1/stat").arg(pid));
    const QByteArray stat = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const auto close = stat.lastIndexOf(')');
    return close >= 0 && close + 2 < stat.size() ? stat[close + 2] : '?';
}

std::string canonical(const std::string& path)
{
    return QFileInfo(q(path)).canonicalFilePath().toStdString();
}

// "\"-separated, as Wine writes a path.
std::string backslashed(std::string path)
{
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// The game in a Wine prefix of its own, a copy of it elsewhere, a link to its
// folder, and a file of its name in a downloads folder.
class Processes : public ::testing::Test {
protected:
    Processes()
    {
        makeWinePrefix(dir / "prefix");
        // For the processes started below, as for the game Wine runs there.
        home.set("WINEPREFIX", dir / "prefix");
        exe = dir.write("prefix/drive_c/Games/San Andreas/gta_sa.exe", "game");
        dir.write("copy/gta_sa.exe", "game");
        dir.write("Downloads/gta_sa.exe", "decoy");
        EXPECT_TRUE(QFile::link(q(dir / "prefix/drive_c/Games/San Andreas"), q(dir / "linked")));
    }

    TempHome home;
    TempFolder dir;
    std::string exe;
};

// One process: its command line (argv0, then arguments) and its working
// folder, each built from the fixture's folder.
struct CommandLine {
    const char* name;
    std::function<std::string(const std::string& dir)> argv0;
    std::function<QStringList(const std::string& dir)> arguments;
    std::string folder; // below the fixture's folder
    bool counts;
    friend void PrintTo(const CommandLine& row, std::ostream* os) { *os << row.name; }
};

QStringList none(const std::string&)
{
    return {};
}

const std::string Game = "/prefix/drive_c/Games/San Andreas/gta_sa.exe";

class GameRunningByPath : public Processes, public ::testing::WithParamInterface<CommandLine> { };

TEST_P(GameRunningByPath, CountsAProcessNamingTheGamesFileItself)
{
    const CommandLine& row = GetParam();
    ASSERT_FALSE(gameRunning(exe, {}));
    RunningProcess process(row.argv0(dir.path()), row.arguments(dir.path()), {}, dir / row.folder);
    EXPECT_EQ(gameRunning(exe, {}), row.counts);
    process.quit();
    EXPECT_FALSE(gameRunning(exe, {})) << "once it has exited";
}

INSTANTIATE_TEST_SUITE_P(
    , GameRunningByPath,
    ::testing::Values(
        CommandLine{"unixPath", [](const std::string& d) { return d + Game; }, none, "", true},
        CommandLine{"throughAFolderLink", [](const std::string& d) { return d + "/linked/gta_sa.exe"; }, none,
                    "", true},
        CommandLine{"bareNameInTheGamesFolder", [](const std::string&) { return std::string("gta_sa.exe"); },
                    none, "linked", true},
        CommandLine{"bareNameInOtherCase", [](const std::string&) { return std::string("GTA_SA.EXE"); }, none,
                    "linked", true},
        CommandLine{"bareNameInMixedCase", [](const std::string&) { return std::string("Gta_Sa.exe"); }, none,
                    "linked", true},
        CommandLine{"dotBackslash", [](const std::string&) { return std::string(".\\gta_sa.exe"); }, none,
                    "linked", true},
        CommandLine{"relativeWithBackslashesInOtherCase",
                    [](const std::string&) { return std::string("Games\\San Andreas\\GTA_SA.EXE"); }, none,
                    "prefix/drive_c", true},
        CommandLine{"relativeToItsWorkingFolder",
                    [](const std::string&) { return std::string("Games/San Andreas/gta_sa.exe"); }, none,
                    "prefix/drive_c", true},
        CommandLine{"windowsDriveC",
                    [](const std::string&) { return std::string("C:\\Games\\San Andreas\\gta_sa.exe"); },
                    none, "", true},
        CommandLine{"windowsDriveCInOtherCase",
                    [](const std::string&) { return std::string("c:\\GAMES\\san andreas\\GTA_SA.EXE"); },
                    none, "", true},
        CommandLine{"windowsDriveZ",
                    [](const std::string& d) { return "Z:" + backslashed(canonical(d + Game)); }, none, "",
                    true},
        CommandLine{
            "rewrittenIntoOneArgument",
            [](const std::string&) { return std::string("C:\\Games\\San Andreas\\gta_sa.exe -windowed"); },
            none, "", true},
        CommandLine{"launcherNamingItAsAnArgument", [](const std::string&) { return std::string("proton"); },
                    [](const std::string& d) {
                        return QStringList{"waitforexitandrun", q(d + Game)};
                    },
                    "", true},
        CommandLine{"anotherCopy", [](const std::string& d) { return d + "/copy/gta_sa.exe"; }, none, "",
                    false},
        CommandLine{"bareNameElsewhere", [](const std::string&) { return std::string("gta_sa.exe"); }, none,
                    "copy", false},
        CommandLine{"bareNameInOtherCaseElsewhere",
                    [](const std::string&) { return std::string("GTA_SA.EXE"); }, none, "copy", false},
        CommandLine{"decoyNamingAFileOfItsName", [](const std::string&) { return std::string("decoy"); },
                    [](const std::string& d) { return QStringList{q(d + "/Downloads/gta_sa.exe")}; }, "",
                    false},
        CommandLine{"windowsPathElsewhere",
                    [](const std::string&) { return std::string("C:\\Downloads\\gta_sa.exe"); }, none, "",
                    false},
        CommandLine{"backupCopy", [](const std::string& d) { return d + Game + ".bak"; }, none, "", false},
        CommandLine{"longerName", [](const std::string& d) { return d + "/linked/my_gta_sa.exe"; }, none, "",
                    false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Processes, TheStartedProcessCountsWhileItLivesWithItsStartTime)
{
    RunningProcess started("anything");
    const StartedGame game{started.pid(), startTimeOf(started.pid())};
    ASSERT_NE(game.startTime, 0U);
    EXPECT_TRUE(gameRunning(exe, game));
    EXPECT_FALSE(gameRunning(exe, {})) << "its command line does not name the game";
    // The same id, given to another process later, has another start time.
    EXPECT_FALSE(gameRunning(exe, {game.pid, game.startTime - 1})) << "a reused id";
    started.quit();
    EXPECT_FALSE(gameRunning(exe, game));
    EXPECT_EQ(startTimeOf(game.pid), 0U);
}

// Left unreaped, an exited child stays listed as a zombie.
TEST_F(Processes, AZombieNeverCounts)
{
    const std::string bash = QStandardPaths::findExecutable("bash").toStdString();
    const RunningProcess alive("alive");
    const StartedGame recorded{0, startTimeOf(alive.pid())};
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::execl(bash.c_str(), "bash", "-c", "exec -a \"$0\" true", exe.c_str(), nullptr);
        ::_exit(127);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return stateOf(pid) == 'Z'; }, 10000)) << "never became a zombie";
    EXPECT_FALSE(gameRunning(exe, {pid, recorded.startTime}));
    EXPECT_EQ(startTimeOf(pid), 0U);
    ::waitpid(pid, nullptr, 0);
}

TEST_F(Processes, AnotherUsersProcessNeverCounts)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start a process of another user";
    RunningProcess other(exe, {}, {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    EXPECT_FALSE(gameRunning(exe, {other.pid(), startTimeOf(other.pid())}));
}

// The scan runs in a child of a shell whose command line names the game, as a
// script that starts this program with the game's path would: the parent does
// not count, while the same shell beside it does.
TEST_F(Processes, ThisProgramAndItsAncestorsNeverCount)
{
    if (const char* game = std::getenv("QUORVANE_PROBE_GAME")) {
        EXPECT_NE(commandLineOf(::getppid()).find(game), std::string::npos) << "the parent names the game";
        EXPECT_FALSE(gameRunning(game, {}));
        return;
    }
    QProcess parent;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVANE_PROBE_GAME", q(exe));
    parent.setProcessEnvironment(environment);
    parent.setProcessChannelMode(QProcess::MergedChannels);
    // "; exit" keeps bash from replacing itself with the probe.
    parent.start("bash",
                 {"-c", R"("$1" --gtest_filter=Processes.ThisProgramAndItsAncestorsNeverCount; exit $?)",
                  q(exe), QFileInfo("/proc/self/exe").canonicalFilePath()});
    ASSERT_TRUE(parent.waitForFinished(60000));
    EXPECT_EQ(parent.exitCode(), 0) << parent.readAll().toStdString();
    const RunningProcess beside("bash", {q(exe)});
    EXPECT_TRUE(gameRunning(exe, {}));
}

// Linux file names are bytes: a game in a folder whose name is not UTF-8
// (a Windows-1252 "\xE4" here) is started by that very path.
TEST(GameStart, TakesThePathAsItsBytes)
{
    const TempFolder dir;
    const std::string folder = dir / "G\xE4me";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    // Qt cannot name what is in it, so the folder is emptied by its bytes.
    const std::shared_ptr<void> removed(nullptr, [&](void*) {
        for (const char* file : {"/game.sh", "/started"})
            ::unlink((folder + file).c_str());
        ::rmdir(folder.c_str());
    });
    const std::string game = folder + "/game.sh";
    const int fd = ::open(game.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0755);
    const std::string script = "#!/bin/sh\necho started > started\n";
    ASSERT_EQ(::write(fd, script.data(), script.size()), static_cast<ssize_t>(script.size()));
    ::close(fd);

    ASSERT_TRUE(std::holds_alternative<StartedGame>(startGameProcess(game, folder)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::access((folder + "/started").c_str(), F_OK) == 0; }, 10000))
        << "the game did not start in its folder";
}

} // namespace
