/*
 * Runs child processes to their end and finds a way to keep a program from writing to one folder.
 * WithReadOnlyFolder gives back a command prefix, which goes in front of the program's own command
 * when that is handed to RunProgram. It takes the ways in a fixed order, and as root it keeps the
 * first whose probe shows that a write really fails.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <unistd.h>

ProgramRun RunProgram(const QStringList& command, const std::string& folder, const Environment& changes)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // Applied after the display variables are removed, so a caller can set DISPLAY again through
    // `changes`.
    for (const auto& [name, value] : changes) {
        if (value)
            environment.insert(name, *value);
        else
            environment.remove(name);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(folder));
    process.start(command.front(), command.mid(1));
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit)
        << command.join(' ').toStdString() << " did not finish: " << process.errorString().toStdString();
    // A killed child counts as crashed once it has been waited for, so a run that timed out
    // returns -1 along with the output it had written.
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

namespace {

bool Succeeds(const QStringList& command)
{
    QProcess process;
    process.start(command.front(), command.mid(1));
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

constexpr QFile::Permissions ReadAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

std::optional<QStringList> WithReadOnlyFolder(const std::string& top, const std::string& folder,
                                              const std::vector<std::string>& writable)
{
    const QString path = QString::fromStdString(folder);
    for (const std::string& made : writable)
        if (!QDir().mkpath(QString::fromStdString(made)))
            return std::nullopt;
    // An empty list is a valid prefix that adds nothing, unlike nullopt, which means no way was
    // found.
    if (::geteuid() != 0) {
        QFile::setPermissions(path, ReadAndEnter);
        return QStringList();
    }
    // After sh -c, the first argument is $0 and the rest are "$@". The path therefore ends the
    // prefix, and what a caller appends becomes the program to exec. The folder is first bound
    // onto itself because only a mount point can be remounted read-only.
    const QStringList mounted = {
        "unshare",
        "-m",
        "sh",
        "-c",
        "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"",
        path};
    // The probe succeeds only when touch fails. A failing unshare or mount breaks the && chain
    // before it, so that counts as failure too.
    if (Succeeds(mounted + QStringList{"sh", "-c", "! touch \"$0/.probe\" 2>/dev/null", path}))
        return mounted;
    // The other user must be able to pass through `top`, which gets 0555, while each writable
    // folder gets 0777.
    QFile::setPermissions(QString::fromStdString(top), ReadAndEnter);
    for (const std::string& made : writable)
        QFile::setPermissions(QString::fromStdString(made),
                              ReadAndEnter | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    const QStringList nobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    if (Succeeds(nobody + QStringList{"sh", "-c", "! touch \"$0/.probe\" 2>/dev/null", path}))
        return nobody;
    return std::nullopt;
}
