#include "Processes.h"
#include "RunningProcess.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Of this test alone, so that no other test's game is taken for it.
const std::string Game = GameFileName();
const std::string Recorded = "/home/me/Games/San Andreas/" + Game;

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The state letter of /proc/<pid>/stat, after the name in brackets.
char StateOf(long pid)
{
    QFile file(QString("/proc/%1/stat").arg(pid));
    const QByteArray stat = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const auto close = stat.lastIndexOf(')');
    return close >= 0 && close + 2 < stat.size() ? stat[close + 2] : '?';
}

struct Named {
    const char* name;
    std::string argv0;
    QStringList arguments;
    bool counts;
    friend void PrintTo(const Named& row, std::ostream* os) { *os << row.name; }
};

class GameRunningByName : public ::testing::TestWithParam<Named> { };

TEST_P(GameRunningByName, CountsTheGamesFileNameOnly)
{
    const Named& row = GetParam();
    ASSERT_FALSE(GameRunning(Recorded, 0)) << "a game of that name runs already";
    RunningProcess process(row.argv0, row.arguments);
    EXPECT_EQ(GameRunning(Recorded, 0), row.counts);
    process.Quit();
    EXPECT_FALSE(GameRunning(Recorded, 0)) << "once it has exited";
}

INSTANTIATE_TEST_SUITE_P(
    , GameRunningByName,
    ::testing::Values(Named{"WinesWindowsPath", "C:\\Games\\" + Game, {}, true},
                      Named{"ProtonsDriveInCapitals", "Z:\\home\\me\\San Andreas\\" + Upper(Game), {}, true},
                      Named{"BareFileName", Game, {}, true}, Named{"AsRecorded", Recorded, {}, true},
                      Named{"RewrittenIntoOneArgument", "C:\\Games\\" + Game + " -windowed", {}, true},
                      Named{"LauncherNamingItAsAnArgument",
                            "proton",
                            {"waitforexitandrun", QString::fromStdString(Recorded)},
                            true},
                      Named{"BackupCopy", "C:\\Games\\" + Game + ".bak", {}, false},
                      Named{"LongerName", "C:\\Games\\my_" + Game, {}, false},
                      Named{"OtherGame", "C:\\Games\\gta_vc.exe", {}, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(GameRunning, TheStartedProcessCountsWhileItLives)
{
    RunningProcess started("anything");
    EXPECT_TRUE(GameRunning(Recorded, started.Pid()));
    EXPECT_FALSE(GameRunning(Recorded, 0)) << "its name is not the game's";
    const long pid = started.Pid();
    started.Quit();
    EXPECT_FALSE(GameRunning(Recorded, pid));
}

// Left unreaped, an exited child stays listed as a zombie.
TEST(GameRunning, AZombieNeverCounts)
{
    const std::string bash = QStandardPaths::findExecutable("bash").toStdString();
    const std::string argv0 = "C:\\Games\\" + Game;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::execl(bash.c_str(), "bash", "-c", "exec -a \"$0\" true", argv0.c_str(), nullptr);
        ::_exit(127);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return StateOf(pid) == 'Z'; }, 10000)) << "never became a zombie";
    EXPECT_FALSE(GameRunning(Recorded, pid));
    ::waitpid(pid, nullptr, 0);
}

TEST(GameRunning, AnotherUsersProcessNeverCounts)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start a process of another user";
    RunningProcess other("C:\\Games\\" + Game, {},
                         {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    EXPECT_FALSE(GameRunning(Recorded, other.Pid()));
}

} // namespace
