// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramRun.h"

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace {

std::vector<std::string> arguments(const QStringList& command)
{
    std::vector<std::string> arguments;
    for (const QString& argument : command)
        arguments.push_back(argument.toStdString());
    return arguments;
}

// False too where the program is not there.
bool succeeds(const QStringList& command)
{
    try {
        return runChild(arguments(command)).exitCode == 0;
    } catch (const std::runtime_error&) {
        return false;
    }
}

constexpr QFile::Permissions ReadAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

ProgramRun runProgram(const QStringList& command, const std::string& folder, const Environment& changes)
{
    ChildEnvironment environment = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    for (const auto& [name, value] : changes)
        environment[name.toStdString()] =
            value ? std::optional<std::string>(value->toStdString()) : std::optional<std::string>();
    const ChildResult run = runChild(arguments(command), environment, std::chrono::seconds(60), folder);
    EXPECT_TRUE(run.ended && run.exitCode >= 0) << command.join(' ').toStdString() << " did not finish";
    return {run.exitCode, run.output, run.errors};
}

std::optional<QStringList> withReadOnlyFolder(const std::string& top, const std::string& folder,
                                              const std::vector<std::string>& writable)
{
    const QString path = QString::fromStdString(folder);
    for (const std::string& made : writable)
        if (!QDir().mkpath(QString::fromStdString(made)))
            return std::nullopt;
    if (::geteuid() != 0) {
        QFile::setPermissions(path, ReadAndEnter);
        return QStringList();
    }
    const QStringList mounted = {
        "unshare",
        "-m",
        "sh",
        "-c",
        "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"",
        path};
    if (succeeds(mounted + QStringList{"sh", "-c", "! touch \"$0/.probe\" 2>/dev/null", path}))
        return mounted;
    QFile::setPermissions(QString::fromStdString(top), ReadAndEnter);
    for (const std::string& made : writable)
        QFile::setPermissions(QString::fromStdString(made),
                              ReadAndEnter | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    const QStringList nobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    if (succeeds(nobody + QStringList{"sh", "-c", "! touch \"$0/.probe\" 2>/dev/null", path}))
        return nobody;
    return std::nullopt;
}
