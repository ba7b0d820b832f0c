// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningProcess.h"

#include "Paths.h"
#include "Processes.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

RunningProcess::RunningProcess(const std::string& argv0, const QStringList& arguments,
                               const QStringList& prefix, const std::string& folder)
{
    QStringList command = prefix;
    command << "bash"
            << "-c"
            << R"(exec -a "$0" bash -c read "$@")" << QString::fromStdString(argv0) << arguments;
    std::string shown = argv0 + '\0' + "-c" + '\0' + "read" + '\0';
    for (const QString& argument : arguments)
        shown += argument.toStdString() + '\0';
    process_.setWorkingDirectory(QString::fromStdString(folder));
    process_.start(command.takeFirst(), command);
    EXPECT_TRUE(process_.waitForStarted()) << argv0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return commandLineOf(pid()) == shown; }, 10000))
        << "never showed its command line: " << argv0 << "\n"
        << process_.readAllStandardError().toStdString();
}

RunningProcess::~RunningProcess()
{
    quit();
}

void RunningProcess::quit()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    EXPECT_TRUE(process_.waitForFinished());
}

std::string commandLineOf(long pid)
{
    QFile file(QString("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void makeWinePrefix(const std::string& prefix)
{
    const auto at = [&](const std::string& name) { return QString::fromStdString(joinPath(prefix, name)); };
    ASSERT_TRUE(QDir().mkpath(at("drive_c")) && QDir().mkpath(at("dosdevices"))) << prefix;
    QFile reg(at("system.reg"));
    ASSERT_TRUE(reg.open(QIODevice::WriteOnly)) << prefix;
    reg.write("WINE REGISTRY Version 2\n");
    ASSERT_TRUE(QFile::link("../drive_c", at("dosdevices/c:"))) << prefix;
    ASSERT_TRUE(QFile::link("/", at("dosdevices/z:"))) << prefix;
}

bool waitForGameToQuit(const std::string& exe, const StartedGame& started)
{
    return QTest::qWaitFor([&] { return !gameRunning(exe, started); }, 10000);
}
