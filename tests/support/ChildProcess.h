// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a finished program left behind.
struct ChildResult {
    bool ended = false;                            // false when it was killed at its timeout
    int exitCode = -1;                             // -1 when it did not end normally
    std::string output;                            // what it wrote to its standard output
    std::string errors;                            // and to its standard error
    std::chrono::steady_clock::time_point started; // just before it was started
};

// Changes to a child's environment: a value to set, or nothing to unset.
using ChildEnvironment = std::map<std::string, std::optional<std::string>>;

// Runs a program (looked up on PATH) with `arguments` in `folder` (this
// process's own when empty), this process's environment changed by
// `environment`, and waits for it to end, killing it when it has not closed
// its output within `timeout`. Started by posix_spawn, with all the work of
// preparing it done before `started`, so that a benchmark can time the run
// as the system makes it. Throws std::runtime_error when it cannot be started.
ChildResult runChild(const std::vector<std::string>& arguments, const ChildEnvironment& environment = {},
                     std::chrono::seconds timeout = std::chrono::seconds(60), const std::string& folder = {});
