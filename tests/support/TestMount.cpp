/*
 * Mounts and unmounts through the system's mount and umount commands, where an empty text means
 * success and anything else is the reason for the failure.
 */
#include "TestMount.h"

#include <QProcess>

namespace {

// "" when the command succeeded, otherwise what it said.
std::string Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The program's name leads the text, so a failure never reads as "", even when the command
    // printed nothing.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program.toStdString() + ": " + process.readAllStandardError().trimmed().toStdString() +
               process.errorString().toStdString();
    return {};
}

} // namespace

TestMount::~TestMount()
{
    const QString folder = QString::fromStdString(folder_);
    if (!folder_.empty() && !Run("umount", {folder}).empty())
        Run("umount", {"-l", folder});
}

std::string TestMount::Mount(const QStringList& arguments, const std::string& folder)
{
    std::string why = Run("mount", arguments + QStringList{QString::fromStdString(folder)});
    // Kept only on success, since a non-empty folder_ is what makes the destructor unmount.
    if (why.empty())
        folder_ = folder;
    return why;
}

std::string TestMount::Remount(const QString& options) const
{
    return Run("mount", {"-o", options, QString::fromStdString(folder_)});
}
