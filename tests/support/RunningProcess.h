#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

// A process that runs until the object goes: a shell waiting on its input,
// whose command line is `argv0`, "-c", "read", then `arguments`, its first
// argument set the way Wine sets a Windows program's. `prefix` runs it through
// another program first, such as one that changes the user. The constructor
// returns once /proc shows that command line.
class RunningProcess {
public:
    explicit RunningProcess(const std::string& argv0, const QStringList& arguments = {},
                            const QStringList& prefix = {});
    ~RunningProcess();
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    long Pid() const { return static_cast<long>(process_.processId()); }

    // Ends it and waits until it is gone.
    void Quit();

private:
    QProcess process_;
};

// What /proc shows of a process's command line: each argument ended by a NUL.
std::string CommandLineOf(long pid);

// A file name for a stand-in game that no other test's game has. A launch
// refuses while any process named like its game runs, and tests run side by
// side, here and on the same machine.
std::string GameFileName();

// Waits until the next launch would find the game closed: no process names
// `exe`, and the process the launcher started (`startedPid`, 0 for none) has
// ended. An exiting process's command line reads as empty some milliseconds
// before it ends. False when the game still runs after ten seconds.
bool WaitForGameToQuit(const std::string& exe, long startedPid);
