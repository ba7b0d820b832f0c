// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStarter.h"
#include "RunningProcess.h"
#include "TempHome.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs a Wine tool in `prefix` to its end; false when it failed or took too long.
bool RunInPrefix(const std::string& prefix, const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WINEPREFIX", QString::fromStdString(prefix));
    // No downloads of Mono or Gecko while the prefix is made.
    environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");
    environment.insert("WINEDEBUG", "-all");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    return process.waitForFinished(240000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A real prefix made by Wine in a temporary home, ended with its server.
class RealWine : public ::testing::Test {
protected:
    void SetUp() override
    {
        probe = qEnvironmentVariable("QUORVANE_WINE_PROBE");
        ASSERT_FALSE(probe.isEmpty()) << "QUORVANE_WINE_PROBE names the Windows stand-in game";
        // Wine makes the prefix, not the folders it lies in.
        prefix = home.MakeFolder("Games") + "/gta-san-andreas";
        ASSERT_TRUE(RunInPrefix(prefix, "wine", {"wineboot", "--init"}))
            << "Wine made no prefix in " << prefix;
        // Its registry files, which tell a prefix, are written when its server ends.
        ASSERT_TRUE(RunInPrefix(prefix, "wineserver", {"-w"}));
        ASSERT_TRUE(QFile::exists(QString::fromStdString(prefix + "/system.reg")));
    }

    void TearDown() override { RunInPrefix(prefix, "wineserver", {"-k"}); }

    TempHome home;
    QString probe;
    std::string prefix;
};

TEST_F(RealWine, TheGameStartsInItsPrefixAndItsFolder)
{
    const std::string game =
        home.MakeFolder("Games/gta-san-andreas/drive_c/Program Files/Rockstar Games/GTA San Andreas");
    const std::string exe = game + "/gta_sa.exe";
    ASSERT_TRUE(QFile::copy(probe, QString::fromStdString(exe)));
    const std::string record = game + "/started.txt";

    ASSERT_TRUE(std::holds_alternative<StartedGame>(StartGameProcess(exe, game)));

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QString::fromStdString(record)); }, 120000))
        << "the game never wrote " << record;
    EXPECT_EQ(
        home.Read("Games/gta-san-andreas/drive_c/Program Files/Rockstar Games/GTA San Andreas/started.txt"),
        "C:\\Program Files\\Rockstar Games\\GTA San Andreas\n" + prefix + "\n");
}

} // namespace
