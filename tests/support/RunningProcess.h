// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Processes.h"

#include <QProcess>
#include <QStringList>
#include <string>

// A process that runs until the object goes: a shell waiting on its input,
// whose command line is `argv0`, "-c", "read", then `arguments`, its first
// argument set the way Wine sets a Windows program's, its working folder
// `folder`. `prefix` runs it through another program first, such as one that
// changes the user. The constructor returns once /proc shows that command line.
class RunningProcess {
public:
    explicit RunningProcess(const std::string& argv0, const QStringList& arguments = {},
                            const QStringList& prefix = {}, const std::string& folder = "/");
    ~RunningProcess();
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    long pid() const { return static_cast<long>(process_.processId()); }

    // Ends it and waits until it is gone.
    void quit();

private:
    QProcess process_;
};

// What /proc shows of a process's command line: each argument ended by a NUL.
std::string commandLineOf(long pid);

// Makes a Wine prefix at `prefix` as Wine lays it out: drive_c, system.reg, and
// the drive links C: to drive_c and Z: to the root.
void makeWinePrefix(const std::string& prefix);

// Waits until the next launch would find the game closed: no process names
// `exe`, and the process the launcher started (`started`) has ended. An
// exiting process's command line reads as empty some milliseconds before it
// ends. False when the game still runs after ten seconds.
bool waitForGameToQuit(const std::string& exe, const StartedGame& started);
