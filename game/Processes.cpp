// SPDX-License-Identifier: GPL-3.0-or-later
#include "Processes.h"

#include "FileCase.h"
#include "Paths.h"
#include "PlainText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

// Equal as Windows names: letter case aside, either slash.
bool sameWindowsName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        // Windows file names ignore the letter case; only ASCII letters are folded.
        if (lowerAscii(a[i]) != lowerAscii(b[i]) && !(isSeparator(a[i]) && isSeparator(b[i])))
            return false;
    return true;
}

// The whole of a small file under /proc; "" when it cannot be read, as for a
// process that has just exited.
const std::string& readProcFile(int procFd, const std::string& path, std::string& buffer)
{
    buffer.clear();
    const int fd = ::openat(procFd, path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return buffer;
    // These files give what a read asks for while they have it: a short read
    // is their end.
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0)
            buffer.append(chunk, static_cast<std::size_t>(n));
        if (n < static_cast<ssize_t>(sizeof chunk))
            break;
    }
    ::close(fd);
    return buffer;
}

// Field `field` (from 3, the state) of /proc/<pid>/stat. The fields follow the
// name in brackets, which may itself hold brackets and spaces.
std::string_view statField(std::string_view stat, int field)
{
    std::size_t at = stat.rfind(')');
    if (at == std::string_view::npos)
        return {};
    at += 2;
    for (int i = 3; i < field && at < stat.size(); ++i) {
        at = stat.find(' ', at);
        if (at == std::string_view::npos)
            return {};
        ++at;
    }
    if (at >= stat.size())
        return {};
    return stat.substr(at, stat.find(' ', at) - at);
}

unsigned long long number(std::string_view text)
{
    unsigned long long n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + static_cast<unsigned long long>(c - '0');
    }
    return n;
}

// A zombie ("Z") or dead ("X") process is still listed but has ended.
bool hasEnded(std::string_view stat)
{
    const std::string_view state = statField(stat, 3);
    return state.empty() || state == "Z" || state == "X";
}

// When the process started (field 22, in clock ticks since boot); 0 for one
// that has ended.
unsigned long long startTimeIn(std::string_view stat)
{
    return hasEnded(stat) ? 0 : number(statField(stat, 22));
}

// The value of `name` in an environment read from /proc (each "NAME=value"
// ended by a NUL), "" when unset.
std::string_view variable(std::string_view environment, std::string_view name)
{
    for (std::size_t at = 0; at < environment.size();) {
        const std::size_t end = std::min(environment.find('\0', at), environment.size());
        const std::string_view entry = environment.substr(at, end - at);
        if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=')
            return entry.substr(name.size() + 1);
        at = end + 1;
    }
    return {};
}

// This process and its ancestors, which never count: a script that started
// this program may well name the game.
std::vector<long> selfAndAncestors(int procFd)
{
    std::vector<long> chain;
    std::string buffer;
    for (long pid = static_cast<long>(::getpid()); pid > 0 && chain.size() < 256;) {
        chain.push_back(pid);
        pid = static_cast<long>(
            number(statField(readProcFile(procFd, joinPath(std::to_string(pid), "stat"), buffer), 4)));
    }
    return chain;
}

// The game's file as the scan compares it.
class GameFile {
public:
    explicit GameFile(const std::string& exeFile)
        : exeFile_(exeFile),
          name_(fileNameOf(exeFile)),
          known_(!name_.empty() && ::stat(exeFile.c_str(), &file_) == 0)
    {
    }

    // Whether process `pid`'s command line (each argument ended by a NUL)
    // names the game; `own` tells whether the process is the user's, asked
    // only of one whose argument has the game's file name.
    template <typename Own>
    bool namedBy(int procFd, const std::string& pid, std::string_view commandLine, const Own& own)
    {
        if (!known_)
            return false;
        const std::size_t n = name_.size();
        std::size_t argument = 0;
        for (std::size_t at = 0; at + n <= commandLine.size(); ++at) {
            if (at > 0 && commandLine[at - 1] == '\0')
                argument = at;
            const char before = at == argument ? '\0' : commandLine[at - 1];
            const char after = at + n == commandLine.size() ? '\0' : commandLine[at + n];
            if ((before == '\0' || isSeparator(before)) && (after == '\0' || after == ' ') &&
                sameWindowsName(commandLine.substr(at, n), name_) && own() &&
                names(procFd, pid, std::string(commandLine.substr(argument, at + n - argument))))
                return true;
        }
        return false;
    }

private:
    bool names(int procFd, const std::string& pid, const std::string& path)
    {
        if (path.size() > 2 && path[1] == ':' && isSeparator(path[2]) && lowerAscii(path[0]) >= 'a' &&
            lowerAscii(path[0]) <= 'z')
            return namesThroughDrive(prefixOf(procFd, pid), lowerAscii(path[0]), path.substr(3));
        struct stat st { };
        const std::string inCwd = joinPath(joinPath(pid, "cwd"), path);
        const int found =
            isAbsolutePath(path) ? ::stat(path.c_str(), &st) : ::fstatat(procFd, inCwd.c_str(), &st, 0);
        if (found == 0)
            return same(st);
        // Not there as typed: Wine also takes "\" for a separator and finds
        // the file whatever its letter case ("wine .\GTA_SA.EXE").
        std::string typed = isAbsolutePath(path) ? path : joinPath("/proc", inCwd);
        std::replace(typed.begin(), typed.end(), '\\', '/');
        return ::stat(fileIgnoringCase(typed).c_str(), &st) == 0 && same(st);
    }

    // The Wine prefix process `pid` runs in: its WINEPREFIX, else Wine's
    // default in its home; without a HOME, below the root, never below this
    // process's working folder.
    static std::string prefixOf(int procFd, const std::string& pid)
    {
        std::string environment;
        readProcFile(procFd, joinPath(pid, "environ"), environment);
        const std::string_view set = variable(environment, "WINEPREFIX");
        const std::string home(variable(environment, "HOME"));
        return !set.empty() ? std::string(set) : joinPath(home.empty() ? RootFolder : home, ".wine");
    }

    // A Windows path, `rest` below drive `letter` of `prefix`: the file there
    // when its case is right, else the game's own path below that drive, case
    // aside.
    bool namesThroughDrive(const std::string& prefix, char letter, std::string rest)
    {
        const std::string drive = joinPath(prefix, "dosdevices/" + std::string(1, letter) + ":");
        std::replace(rest.begin(), rest.end(), '\\', '/');
        struct stat st { };
        if (::stat(joinPath(drive, rest).c_str(), &st) == 0)
            return same(st);
        const std::optional<std::string> root = realPath(drive), game = realPath(exeFile_);
        if (!root || !game)
            return false;
        const std::string under = withTrailingSeparator(*root);
        return game->starts_with(under) &&
               sameWindowsName(std::string_view(*game).substr(under.size()), rest);
    }

    bool same(const struct stat& st) const { return st.st_dev == file_.st_dev && st.st_ino == file_.st_ino; }

    static std::optional<std::string> realPath(const std::string& path)
    {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr)
            return std::nullopt;
        std::string real = resolved;
        std::free(resolved);
        return real;
    }

    std::string exeFile_;
    std::string name_;
    struct stat file_ { };
    bool known_;
};

} // namespace

unsigned long long startTimeOf(long pid)
{
    std::string buffer;
    return startTimeIn(
        readProcFile(AT_FDCWD, joinPath("/proc", joinPath(std::to_string(pid), "stat")), buffer));
}

bool gameRunning(const std::string& exeFile, const StartedGame& started)
{
    // Without /proc nothing can be told; the caller goes on as if no game ran.
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr)
        return false;
    const int procFd = ::dirfd(proc);
    const uid_t user = ::geteuid();
    const std::vector<long> skipped = selfAndAncestors(procFd);
    GameFile game(exeFile);
    std::string buffer;
    bool running = false;
    while (!running) {
        const dirent* entry = ::readdir(proc);
        if (entry == nullptr)
            break;
        if (!isDecimal(entry->d_name))
            continue;
        const std::string pid = entry->d_name;
        const long id = std::strtol(entry->d_name, nullptr, 10);
        if (std::find(skipped.begin(), skipped.end(), id) != skipped.end())
            continue;
        // Whose a process is costs a call of its own, so it is asked last.
        const auto own = [&] {
            struct stat st { };
            return ::fstatat(procFd, entry->d_name, &st, 0) == 0 && st.st_uid == user;
        };
        if (id == started.pid && started.startTime != 0 && own()) {
            const std::string& stat = readProcFile(procFd, joinPath(pid, "stat"), buffer);
            running = startTimeIn(stat) == started.startTime;
        }
        // A zombie's command line reads as empty.
        if (!running)
            running = game.namedBy(procFd, pid, readProcFile(procFd, joinPath(pid, "cmdline"), buffer), own);
    }
    ::closedir(proc);
    return running;
}
