#pragma once

#include <string>

// Starts `file` detached, in `folder`, with no arguments and never through a
// shell command line: an executable file runs directly, a ".exe" runs with
// wine when wine is on PATH, anything else goes to xdg-open. The outcome is
// not reported.
void ShellExecuteOpen(const std::string& file, const std::string& folder);
