#pragma once

#include <optional>
#include <string>
#include <vector>

// Every start of the game goes through this one seam, so a test can record
// what was started instead of starting it. The default starts processes.
class TShell {
public:
    virtual ~TShell() = default;

    // Starts `file` detached, in `folder`, with no arguments: the id of the
    // process started (0 when unknown), nothing when nothing was started.
    virtual std::optional<long> ShellExecuteOpen(const std::string& file, const std::string& folder) = 0;
};

// The seam in use; SetShell(nullptr) goes back to starting processes.
TShell& Shell();
void SetShell(TShell* shell);

// Starts `file` detached, in `folder`, with no arguments and never through a
// shell command line: a name ending in ".exe" (any case) is started with
// `steam -applaunch <id>` when it lies in a Steam library's game that Steam
// knows and steam is on PATH, or else runs with wine when wine is on PATH,
// with WINEPREFIX set to the Wine prefix the file lies in, if any; any other
// file with the executable bit runs directly, and anything else goes to
// xdg-open. Gives the started process's id; nothing
// when nothing could be started: no program to start it with, or a process
// that did not start.
std::optional<long> ShellExecuteOpen(const std::string& file, const std::string& folder);

// Runs `command`, a program and its arguments, in place of this process, with
// its environment and working folder, so that whatever waits on this process
// waits on the program. A program named without a "/" is looked up on PATH,
// or on the system's default path when PATH names no folder. Returns only
// when the program could not be run, giving the system's reason.
std::string RunInPlace(const std::vector<std::string>& command);
