#pragma once

#include <string>

// True when the game `exe` is not running. When it runs (the process
// `startedPid` that the last launch started, 0 for none, or any process named
// like `exe`) it shows `refusal` and gives false: the game may write a save at
// any moment, so its save folder and script files must stay as they are.
bool GameClosed(const std::string& exe, long startedPid, const std::string& refusal);
