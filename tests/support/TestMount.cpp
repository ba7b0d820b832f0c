// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMount.h"

#include <QProcess>

namespace {

// "" when the command succeeded, otherwise what it said.
std::string run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program.toStdString() + ": " + process.readAllStandardError().trimmed().toStdString() +
               process.errorString().toStdString();
    return {};
}

} // namespace

TestMount::~TestMount()
{
    const QString folder = QString::fromStdString(folder_);
    if (!folder_.empty() && !run("umount", {folder}).empty())
        run("umount", {"-l", folder});
}

std::string TestMount::mount(const QStringList& arguments, const std::string& folder)
{
    std::string why = run("mount", arguments + QStringList{QString::fromStdString(folder)});
    if (why.empty())
        folder_ = folder;
    return why;
}

std::string TestMount::remount(const QString& options) const
{
    return run("mount", {"-o", options, QString::fromStdString(folder_)});
}
