// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStarter.h"

#include "Files.h"
#include "Messages.h"
#include "OpenFolder.h"
#include "Paths.h"
#include "Text.h"
#include "WineAndSteam.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

bool isWindowsProgram(const std::string& file)
{
    return toQString(extensionOf(file)).compare(".exe", Qt::CaseInsensitive) == 0;
}

// The spawned program runs in another folder: a relative path is made whole
// against this process's own.
std::string absolute(const std::string& path)
{
    if (isAbsolutePath(path))
        return path;
    char* here = ::getcwd(nullptr, 0);
    const std::string whole = here == nullptr ? path : joinPath(here, path);
    std::free(here);
    return whole;
}

// A program on PATH, whole, "" when there is none.
std::string findProgram(const char* name)
{
    const std::string found = QFile::encodeName(QStandardPaths::findExecutable(name)).toStdString();
    return found.empty() ? found : absolute(found);
}

// On NTFS and FAT mounts every file has the executable bit, so a Windows
// program is told by its name, not by that bit. A game in a Wine prefix runs
// with wine in that prefix, even in the folder of a Windows Steam installed
// there: the Linux Steam would run another copy, and any other start would
// run it outside its prefix, saving where the prefix's save folder never
// sees. A game of a Linux Steam library is started by the Steam that lists
// it, so that it runs under Steam's Proton, in Steam's prefix for it. Paths
// go on as the bytes they are, which need not be UTF-8.
class ProcessGameStarter : public GameStarter {
public:
    StartOutcome startDetached(const std::string& file, const std::string& folder) override
    {
        const std::string xdgOpen = findProgram("xdg-open");
        if (isWindowsProgram(file)) {
            const std::string wine = findProgram("wine");
            const std::optional<std::string> prefix = winePrefixOf(file);
            if (prefix && wine.empty())
                return NotStarted{NotStarted::Reason::NoWine, *prefix};
            if (!prefix)
                if (const auto steam = steamGameOf(file))
                    return startThroughSteam(*steam, folder, xdgOpen);
            if (!wine.empty())
                return start(wine, {file}, folder, prefix);
        } else if (isRegularFile(file) && ::access(file.c_str(), X_OK) == 0) {
            return start(file, {}, folder);
        }
        if (xdgOpen.empty() || !startOpener({xdgOpen, file}, folder).empty())
            return NotStarted{};
        return 0L;
    }

private:
    static StartOutcome startThroughSteam(const SteamGame& game, const std::string& folder,
                                          const std::string& xdgOpen)
    {
        const std::string steam = findProgram("steam");
        if (!game.flatpak && !steam.empty())
            return handToSteam({steam, "-applaunch", game.appId}, folder);
        const std::string flatpak = findProgram("flatpak");
        if (game.flatpak && !flatpak.empty())
            return handToSteam({flatpak, "run", "com.valvesoftware.Steam", "-applaunch", game.appId}, folder);
        // Whichever Steam the desktop knows takes its own link.
        if (xdgOpen.empty())
            return NotStarted{NotStarted::Reason::SteamFailed, format(SProgramNotInstalled, {"xdg-open"})};
        return handToSteam({xdgOpen, "steam://rungameid/" + game.appId}, folder);
    }

    // A launcher hands the start on and may stay for long after (Steam
    // started by it is the client itself): its process is not the game's.
    static StartOutcome handToSteam(const std::vector<std::string>& command, const std::string& folder)
    {
        if (const std::string failure = startOpener(command, folder); !failure.empty())
            return NotStarted{NotStarted::Reason::SteamFailed, failure};
        return 0L;
    }

    static StartOutcome start(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder,
                              const std::optional<std::string>& winePrefix = std::nullopt)
    {
        std::vector<std::string> words = {absolute(program)};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry)
            if (!winePrefix || !std::string_view(*entry).starts_with("WINEPREFIX="))
                environment.emplace_back(*entry);
        if (winePrefix)
            environment.push_back("WINEPREFIX=" + *winePrefix);
        if (const std::optional<long> pid = startProgram(words, environment, folder))
            return *pid;
        return NotStarted{};
    }
};

GameStarter* current = nullptr;

} // namespace

GameStarter& currentGameStarter()
{
    static ProcessGameStarter processShell;
    return current != nullptr ? *current : processShell;
}

void setGameStarter(GameStarter* shell)
{
    current = shell;
}

std::variant<StartedGame, NotStarted> startGameProcess(const std::string& file, const std::string& folder)
{
    const StartOutcome start = currentGameStarter().startDetached(file, folder);
    if (const auto* failure = std::get_if<NotStarted>(&start))
        return *failure;
    const long pid = std::get<long>(start);
    if (pid == 0)
        return StartedGame{};
    return StartedGame{pid, startTimeOf(pid)};
}

namespace {

// The folders PATH names; the system's default path when it names none.
QStringList searchPath()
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

std::string runInPlace(const std::vector<std::string>& command)
{
    std::string program = command.front();
    if (program.find('/') == std::string::npos) {
        const QString found = QStandardPaths::findExecutable(toQString(program), searchPath());
        if (found.isEmpty())
            return std::strerror(ENOENT);
        program = fromQString(found);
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
