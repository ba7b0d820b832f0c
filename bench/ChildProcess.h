#pragma once

#include <chrono>
#include <string>
#include <vector>

// What a finished program left behind.
struct ChildResult {
    int exitCode = -1;                             // -1 when it did not end normally
    std::string output;                            // what it wrote to its standard output
    std::chrono::steady_clock::time_point started; // just before it was started
};

// Runs a program (looked up on PATH) with `arguments` and waits for it to end,
// killing it when it has not closed its output within `timeout`.
// `environment` entries of the form NAME=VALUE replace or add to this
// process's own environment.
ChildResult RunChild(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment = {},
                     std::chrono::seconds timeout = std::chrono::seconds(60));
