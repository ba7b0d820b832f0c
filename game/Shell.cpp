#include "Shell.h"

#include "Files.h"
#include "Paths.h"
#include "Text.h"
#include "WineAndSteam.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

bool IsWindowsProgram(const std::string& file)
{
    return ToQString(ExtractFileExt(file)).compare(".exe", Qt::CaseInsensitive) == 0;
}

// A program on PATH, "" when there is none.
std::string FindProgram(const char* name)
{
    return QFile::encodeName(QStandardPaths::findExecutable(name)).toStdString();
}

// The spawned program runs in another folder: a relative path is made whole
// against this process's own.
std::string Absolute(const std::string& path)
{
    if (path.starts_with(PathSep))
        return path;
    char* here = ::getcwd(nullptr, 0);
    const std::string whole = here == nullptr ? path : std::string(here) + PathSep + path;
    std::free(here);
    return whole;
}

// On NTFS and FAT mounts every file has the executable bit, so a Windows
// program is told by its name, not by that bit. A game in a Wine prefix runs
// with wine in that prefix, even in the folder of a Windows Steam installed
// there: the Linux Steam would run another copy. A game of a Linux Steam
// library is started by the Steam that lists it, so that it runs under
// Steam's Proton, in Steam's prefix for it. Paths go on as the bytes they
// are, which need not be UTF-8.
class TProcessShell : public TShell {
public:
    std::optional<long> ShellExecuteOpen(const std::string& file, const std::string& folder) override
    {
        const std::string xdgOpen = FindProgram("xdg-open");
        if (IsWindowsProgram(file)) {
            const std::string wine = FindProgram("wine");
            const std::optional<std::string> prefix = WinePrefixOf(file);
            if (!prefix)
                if (const auto steam = SteamGameOf(file))
                    return StartThroughSteam(*steam, folder, xdgOpen);
            if (!wine.empty())
                return Start(wine, {file}, folder, prefix);
        } else if (FileExists(file) && ::access(file.c_str(), X_OK) == 0) {
            return Start(file, {}, folder);
        }
        if (xdgOpen.empty())
            return std::nullopt;
        return HandOn(xdgOpen, {file}, folder);
    }

private:
    static std::optional<long> StartThroughSteam(const TSteamGame& game, const std::string& folder,
                                                 const std::string& xdgOpen)
    {
        const std::string steam = FindProgram("steam");
        if (!game.Flatpak && !steam.empty())
            return HandOn(steam, {"-applaunch", game.AppId}, folder);
        const std::string flatpak = FindProgram("flatpak");
        if (game.Flatpak && !flatpak.empty())
            return HandOn(flatpak, {"run", "com.valvesoftware.Steam", "-applaunch", game.AppId}, folder);
        // Whichever Steam the desktop knows takes its own link.
        if (xdgOpen.empty())
            return std::nullopt;
        return HandOn(xdgOpen, {"steam://rungameid/" + game.AppId}, folder);
    }

    // A launcher hands the start on and may stay for long after (Steam
    // started by it is the client itself): its process is not the game's.
    static std::optional<long> HandOn(const std::string& program, const std::vector<std::string>& arguments,
                                      const std::string& folder)
    {
        if (!Start(program, arguments, folder))
            return std::nullopt;
        return 0;
    }

    // Spawned, so that the game's start copies nothing of this program's
    // memory; reaped by a thread of its own once it ends, as it is not waited
    // for.
    static std::optional<long> Start(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& folder,
                                     const std::optional<std::string>& winePrefix = std::nullopt)
    {
        std::vector<std::string> words = {Absolute(program)};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry)
            if (!winePrefix || !std::string_view(*entry).starts_with("WINEPREFIX="))
                environment.emplace_back(*entry);
        if (winePrefix)
            environment.push_back("WINEPREFIX=" + *winePrefix);
        const std::optional<pid_t> pid = Spawn(words, environment, folder);
        if (!pid)
            return std::nullopt;
        std::thread([child = *pid] {
            while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
        }).detach();
        return static_cast<long>(*pid);
    }

    static std::vector<char*> Pointers(std::vector<std::string>& words)
    {
        std::vector<char*> pointers;
        for (std::string& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    // The child starts with no signal blocked and SIGPIPE at its default, as
    // a program started from a shell does.
    static std::optional<pid_t> Spawn(std::vector<std::string>& words, std::vector<std::string>& environment,
                                      const std::string& folder)
    {
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        if (!folder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        sigset_t none;
        sigset_t pipe;
        sigemptyset(&none);
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &pipe);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const std::vector<char*> argv = Pointers(words);
        const std::vector<char*> envp = Pointers(environment);
        pid_t pid = 0;
        const int error = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            return std::nullopt;
        return pid;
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

std::optional<TStartedGame> ShellExecuteOpen(const std::string& file, const std::string& folder)
{
    const std::optional<long> pid = Shell().ShellExecuteOpen(file, folder);
    if (!pid)
        return std::nullopt;
    if (*pid == 0)
        return TStartedGame{};
    return TStartedGame{*pid, StartTimeOf(*pid)};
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
