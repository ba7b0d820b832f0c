// SPDX-License-Identifier: GPL-3.0-or-later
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

std::function<bool(const std::string&)>& installedOpener()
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

std::vector<char*> pointers(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Spawned, so that the start copies nothing of this program's memory. The
// error number when it could not be.
int spawn(std::vector<std::string> words, std::vector<std::string> environment, const std::string& folder,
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
    const std::vector<char*> argv = pointers(words);
    const std::vector<char*> envp = pointers(environment);
    const int error = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Reaps `child` on a thread of its own, as nothing waits for it; its wait
// status comes once it has ended.
std::shared_future<int> reaped(pid_t child)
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

std::vector<std::string> thisEnvironment()
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    return environment;
}

// How an opener ended, as far as the wait saw: the error number when it
// could not start, its wait status when it ended within the wait.
struct OpenerEnd {
    int spawnError = 0;
    std::optional<int> wait;
};

OpenerEnd runOpener(const std::vector<std::string>& command, const std::string& folder)
{
    OpenerEnd end;
    pid_t pid = 0;
    end.spawnError = spawn(command, thisEnvironment(), folder, pid);
    if (end.spawnError != 0)
        return end;
    const std::shared_future<int> ended = reaped(pid);
    if (ended.wait_for(OpenerVerdictWait) == std::future_status::ready)
        end.wait = ended.get();
    return end;
}

// How the opener `command` failed; "" when it did not.
std::string failure(const std::vector<std::string>& command, const OpenerEnd& end)
{
    const std::string name = fileNameOf(command.front());
    if (end.spawnError != 0)
        return format(SProgramNotRun, {name}) + systemReason(end.spawnError);
    if (!end.wait)
        return "";
    if (WIFEXITED(*end.wait) && WEXITSTATUS(*end.wait) != 0)
        return format(SProgramExitStatus, {name, std::to_string(WEXITSTATUS(*end.wait))});
    if (WIFSIGNALED(*end.wait))
        return format(SProgramSignal, {name, std::to_string(WTERMSIG(*end.wait))});
    return "";
}

} // namespace

std::optional<long> startProgram(const std::vector<std::string>& command,
                                 const std::vector<std::string>& environment, const std::string& folder)
{
    pid_t pid = 0;
    if (spawn(command, environment, folder, pid) != 0)
        return std::nullopt;
    reaped(pid);
    return static_cast<long>(pid);
}

std::string startOpener(const std::vector<std::string>& command, const std::string& folder)
{
    return failure(command, runOpener(command, folder));
}

void openFolder(const std::string& folder)
{
    if (installedOpener()) {
        if (!installedOpener()(folder))
            throw Exception(format(SFolderOpenError, {folder}));
        return;
    }
    const std::string xdgOpen = QFile::encodeName(QStandardPaths::findExecutable("xdg-open")).toStdString();
    if (xdgOpen.empty())
        throw Exception(format(SNoFileManager, {folder}));
    const std::vector<std::string> command = {xdgOpen, folder};
    const OpenerEnd end = runOpener(command, "");
    if (end.wait && WIFEXITED(*end.wait) && WEXITSTATUS(*end.wait) == NoToolFound)
        throw Exception(format(SNoFileManager, {folder}));
    if (const std::string reason = failure(command, end); !reason.empty())
        throw Exception(format(SFolderOpenError, {folder}) + "\n" + reason);
}

void setFolderOpener(std::function<bool(const std::string& folder)> opener)
{
    installedOpener() = std::move(opener);
}
