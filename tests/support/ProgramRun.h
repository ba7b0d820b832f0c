// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
ProgramRun runProgram(const QStringList& command, const std::string& folder, const Environment& changes = {});

// The command that runs a program for which `folder` cannot be written, in
// the test's folder `top`, and makes each of `writable` (within `top`) for
// it to write in: for the test's user, the folder's write permission is taken
// away; for root, whom permissions do not stop, the folder is mounted
// read-only in a mount namespace of the run's own, or, where none can be made
// (as in a chroot), the program runs as the user nobody, `top` opened to it.
// Nothing where none of these can be had.
std::optional<QStringList> withReadOnlyFolder(const std::string& top, const std::string& folder,
                                              const std::vector<std::string>& writable);
