#include "OpenFolder.h"

#include "Exception.h"
#include "Messages.h"
#include "Paths.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::function<bool(const std::string&)>& InstalledOpener()
{
    static std::function<bool(const std::string&)> opener;
    return opener;
}

// xdg-open's status when no tool to open the target with was found.
constexpr int NoToolFound = 3;

// Long enough for an opener to fail, as one does at once; one that is still
// running by then has handed the start on (some stay until what they started
// ends).
constexpr std::chrono::seconds OpenerVerdictWait{2};

std::vector<char*> Pointers(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Spawned, so that the start copies nothing of this program's memory. The
// error number when it could not be.
int Spawn(std::vector<std::string> words, std::vector<std::string> environment, const std::string& folder,
          pid_t& pid)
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
    const int error = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Reaps `child` on a thread of its own, as nothing waits for it; its wait
// status comes once it has ended.
std::shared_future<int> Reaped(pid_t child)
{
    auto status = std::make_shared<std::promise<int>>();
    std::shared_future<int> ended = status->get_future().share();
    std::thread([child, status] {
        int wait = 0;
        while (::waitpid(child, &wait, 0) < 0 && errno == EINTR) { }
        status->set_value(wait);
    }).detach();
    return ended;
}

std::vector<std::string> ThisEnvironment()
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    return environment;
}

// How an opener ended, as far as the wait saw: the error number when it
// could not start, its wait status when it ended within the wait.
struct TOpenerEnd {
    int SpawnError = 0;
    std::optional<int> Wait;
};

TOpenerEnd RunOpener(const std::vector<std::string>& command, const std::string& folder)
{
    TOpenerEnd end;
    pid_t pid = 0;
    end.SpawnError = Spawn(command, ThisEnvironment(), folder, pid);
    if (end.SpawnError != 0)
        return end;
    const std::shared_future<int> ended = Reaped(pid);
    if (ended.wait_for(OpenerVerdictWait) == std::future_status::ready)
        end.Wait = ended.get();
    return end;
}

// How the opener `command` failed; "" when it did not.
std::string Failure(const std::vector<std::string>& command, const TOpenerEnd& end)
{
    const std::string name = ExtractFileName(command.front());
    if (end.SpawnError != 0)
        return Format(SProgramNotRun, name) + SystemReason(end.SpawnError);
    if (!end.Wait)
        return "";
    if (WIFEXITED(*end.Wait) && WEXITSTATUS(*end.Wait) != 0)
        return Format(Format(SProgramExitStatus, name), WEXITSTATUS(*end.Wait));
    if (WIFSIGNALED(*end.Wait))
        return Format(Format(SProgramSignal, name), WTERMSIG(*end.Wait));
    return "";
}

} // namespace

std::optional<long> StartProgram(const std::vector<std::string>& command,
                                 const std::vector<std::string>& environment, const std::string& folder)
{
    pid_t pid = 0;
    if (Spawn(command, environment, folder, pid) != 0)
        return std::nullopt;
    Reaped(pid);
    return static_cast<long>(pid);
}

std::string StartOpener(const std::vector<std::string>& command, const std::string& folder)
{
    return Failure(command, RunOpener(command, folder));
}

void OpenFolder(const std::string& folder)
{
    if (InstalledOpener()) {
        if (!InstalledOpener()(folder))
            throw Exception(Format(SFolderOpenError, folder));
        return;
    }
    const std::string xdgOpen = QFile::encodeName(QStandardPaths::findExecutable("xdg-open")).toStdString();
    if (xdgOpen.empty())
        throw Exception(Format(SNoFileManager, folder));
    const std::vector<std::string> command = {xdgOpen, folder};
    const TOpenerEnd end = RunOpener(command, "");
    if (end.Wait && WIFEXITED(*end.Wait) && WEXITSTATUS(*end.Wait) == NoToolFound)
        throw Exception(Format(SNoFileManager, folder));
    if (const std::string reason = Failure(command, end); !reason.empty())
        throw Exception(Format(SFolderOpenError, folder) + "\n" + reason);
}

void SetFolderOpener(std::function<bool(const std::string& folder)> opener)
{
    InstalledOpener() = std::move(opener);
}
