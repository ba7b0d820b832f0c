#pragma once

#include <QStringList>
#include <map>
#include <optional>
#include <string>

// What a program run from a test printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Changes to a child's environment: a value to set, or nothing to unset.
using Environment = std::map<QString, std::optional<QString>>;

// Runs `command` (a program and its arguments) in `folder` with the test's
// environment less any display (DISPLAY, WAYLAND_DISPLAY) and with `changes`,
// waiting a bounded time; a run that does not finish fails the test.
ProgramRun RunProgram(const QStringList& command, const std::string& folder, const Environment& changes = {});

// The command that runs a program with `folder` write-protected: for another
// user by its permissions, taken away here; for root, whom they do not stop,
// by a read-only bind mount in a mount namespace of the run's own. Nothing
// where the system allows neither.
std::optional<QStringList> WithReadOnlyFolder(const std::string& folder);
