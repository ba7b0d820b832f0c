#include "Processes.h"

#include "Paths.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsPid(const char* name)
{
    if (*name == '\0')
        return false;
    for (; *name != '\0'; ++name)
        if (*name < '0' || *name > '9')
            return false;
    return true;
}

// Windows file names ignore the letter case; only ASCII letters are folded.
char Folded(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Folded(a[i]) != Folded(b[i]))
            return false;
    return true;
}

// `commandLine` is the arguments, each ended by a NUL. A program that rewrote
// its command line may hold its arguments in one, separated by spaces.
bool NamesFile(std::string_view commandLine, std::string_view fileName)
{
    const std::size_t n = fileName.size();
    for (std::size_t at = 0; at + n <= commandLine.size(); ++at) {
        const char before = at == 0 ? '\0' : commandLine[at - 1];
        const char after = at + n == commandLine.size() ? '\0' : commandLine[at + n];
        if ((before == '\0' || before == '/' || before == '\\') && (after == '\0' || after == ' ') &&
            SameName(commandLine.substr(at, n), fileName))
            return true;
    }
    return false;
}

// The whole of a small file under /proc; "" when it cannot be read, as for a
// process that has just exited.
const std::string& ReadProcFile(int procFd, const std::string& path, std::string& buffer)
{
    buffer.clear();
    const int fd = ::openat(procFd, path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return buffer;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return buffer;
}

// A zombie ("Z") or dead ("X") process is still listed but has ended. Its
// state follows the name in brackets, which may itself hold brackets.
bool HasEnded(const std::string& stat)
{
    const auto close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] == 'Z' ||
           stat[close + 2] == 'X';
}

// The parent's id, from the field after the state; 0 when it cannot be read.
long ParentOf(int procFd, const std::string& pid, std::string& buffer)
{
    const std::string& stat = ReadProcFile(procFd, pid + "/stat", buffer);
    const auto close = stat.rfind(')');
    if (close == std::string::npos || close + 4 >= stat.size())
        return 0;
    return std::strtol(stat.c_str() + close + 4, nullptr, 10);
}

// This process and the ones that started it: a launcher that waits for the
// game names it (Steam's reaper, or this program started with the game's
// command to run in its place), and must not stop the launch it runs.
std::set<std::string> SelfAndAncestors(int procFd, std::string& buffer)
{
    std::set<std::string> chain;
    for (long pid = ::getpid(); pid > 0 && chain.insert(std::to_string(pid)).second;)
        pid = ParentOf(procFd, std::to_string(pid), buffer);
    return chain;
}

} // namespace

bool GameRunning(const std::string& exeFile, long startedPid)
{
    const std::string fileName = ExtractFileName(exeFile);
    const std::string started = startedPid > 0 ? std::to_string(startedPid) : std::string();
    // Without /proc nothing can be told; the caller goes on as if no game ran.
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr)
        return false;
    const int procFd = ::dirfd(proc);
    const uid_t user = ::geteuid();
    std::string buffer;
    const std::set<std::string> ownChain = SelfAndAncestors(procFd, buffer);
    bool running = false;
    while (!running) {
        const dirent* entry = ::readdir(proc);
        if (entry == nullptr)
            break;
        struct stat st { };
        if (!IsPid(entry->d_name) || ::fstatat(procFd, entry->d_name, &st, 0) != 0 || st.st_uid != user)
            continue;
        const std::string pid = entry->d_name;
        if (ownChain.count(pid) != 0)
            continue;
        if (pid == started)
            running = !HasEnded(ReadProcFile(procFd, pid + "/stat", buffer));
        else if (!fileName.empty())
            // A zombie's command line reads as empty.
            running = NamesFile(ReadProcFile(procFd, pid + "/cmdline", buffer), fileName);
    }
    ::closedir(proc);
    return running;
}
