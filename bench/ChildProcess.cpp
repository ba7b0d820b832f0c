/*
 * Starts a program with posix_spawnp, collects its standard output through a pipe and reaps it.
 * RunChild prepares the argument and environment arrays first, so that the start time is taken
 * right before the spawn. ReadUntilEnd then reads against a deadline counted from that start, and
 * its answer decides whether the child is killed before waitpid.
 */
#include "ChildProcess.h"

// The benchmark measures programs as the system runs them, so it starts and
// waits for them itself.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes)
{
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // The name keeps its '=', so a change to PATH= leaves an entry such as PATHS= alone.
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& change : changes)
            replaced = replaced || change.compare(0, name.size(), name) == 0;
        if (!replaced)
            merged.push_back(text);
    }
    merged.insert(merged.end(), changes.begin(), changes.end());
    return merged;
}

// The pointers lead into the strings of `texts`, which must outlive them and stay unchanged; the
// closing null marks the end of the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads until the end of the output; false when the deadline came first.
bool ReadUntilEnd(int fd, Clock::time_point deadline, std::string& output)
{
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The cast drops fractions, so less than a whole millisecond left already counts as late.
        if (left.count() <= 0)
            return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            return true;
    }
}

} // namespace

ChildResult RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                     std::chrono::seconds timeout)
{
    std::vector<std::string> argumentTexts = arguments;
    std::vector<std::string> environmentTexts = MergedEnvironment(environment);
    std::vector<char*> argv = Pointers(argumentTexts);
    std::vector<char*> envp = Pointers(environmentTexts);

    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the child; the duplicate made on its standard
    // output does not carry the flag.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    ChildResult result;
    pid_t pid = 0;
    result.started = Clock::now();
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error("cannot start " + arguments.front());
    }

    // The pipe reports its end only when no write end is open, which is why this process closed
    // its own first.
    const bool ended = ReadUntilEnd(pipeFds[0], result.started + timeout, result.output);
    ::close(pipeFds[0]);
    // Without the kill, waitpid could block on a child that is still running.
    if (!ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    // A child ended by a signal or by the timeout keeps the exit code of -1.
    if (ended && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}
