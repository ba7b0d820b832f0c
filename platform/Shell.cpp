#include "Shell.h"

#include "Text.h"
#include "WineAndSteam.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

bool IsWindowsProgram(const QString& file)
{
    return file.endsWith(".exe", Qt::CaseInsensitive);
}

// On NTFS and FAT mounts every file has the executable bit, so a Windows
// program is told by its name, not by that bit. A game of a Steam library is
// started by Steam, so that it runs under Steam's Proton, in Steam's prefix
// for it; a game in a Wine prefix runs in that prefix.
class TProcessShell : public TShell {
public:
    std::optional<long> ShellExecuteOpen(const std::string& file, const std::string& folder) override
    {
        const QString path = ToQString(file);
        const QString workingFolder = ToQString(folder);
        if (IsWindowsProgram(path)) {
            const QString steam = QStandardPaths::findExecutable("steam");
            if (const auto app = SteamAppOf(file); app && !steam.isEmpty())
                return Start(steam, {"-applaunch", ToQString(*app)}, workingFolder);
            const QString wine = QStandardPaths::findExecutable("wine");
            if (!wine.isEmpty())
                return Start(wine, {path}, workingFolder, WinePrefixOf(file));
        } else if (const QFileInfo info(path); info.isFile() && info.isExecutable()) {
            return Start(path, {}, workingFolder);
        }
        const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
        if (xdgOpen.isEmpty())
            return std::nullopt;
        return Start(xdgOpen, {path}, workingFolder);
    }

private:
    static std::optional<long> Start(const QString& program, const QStringList& arguments,
                                     const QString& folder,
                                     const std::optional<std::string>& winePrefix = std::nullopt)
    {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setWorkingDirectory(folder);
        if (winePrefix) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("WINEPREFIX", ToQString(*winePrefix));
            process.setProcessEnvironment(environment);
        }
        qint64 pid = 0;
        if (!process.startDetached(&pid))
            return std::nullopt;
        return static_cast<long>(pid);
    }
};

TShell* current = nullptr;

} // namespace

TShell& Shell()
{
    static TProcessShell processShell;
    return current != nullptr ? *current : processShell;
}

void SetShell(TShell* shell)
{
    current = shell;
}

std::optional<long> ShellExecuteOpen(const std::string& file, const std::string& folder)
{
    return Shell().ShellExecuteOpen(file, folder);
}

namespace {

// The folders PATH names; the system's default path when it names none.
QStringList SearchPath()
{
    const char* path = std::getenv("PATH");
    QStringList folders = QString::fromLocal8Bit(path == nullptr ? "" : path).split(':', Qt::SkipEmptyParts);
    if (folders.isEmpty()) {
        const std::size_t size = ::confstr(_CS_PATH, nullptr, 0);
        std::string fallback(size, '\0');
        ::confstr(_CS_PATH, fallback.data(), size);
        folders = QString::fromLocal8Bit(fallback.c_str()).split(':', Qt::SkipEmptyParts);
    }
    return folders;
}

} // namespace

std::string RunInPlace(const std::vector<std::string>& command)
{
    std::string program = command.front();
    if (program.find('/') == std::string::npos) {
        const QString found = QStandardPaths::findExecutable(ToQString(program), SearchPath());
        if (found.isEmpty())
            return std::strerror(ENOENT);
        program = FromQString(found);
    }
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    // What this process printed must come before what the program prints.
    std::fflush(nullptr);
    ::execv(program.c_str(), arguments.data());
    return std::strerror(errno);
}
