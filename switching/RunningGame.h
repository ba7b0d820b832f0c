// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Processes.h"

#include <string>

// True when the game `exe` is not running. When it runs (the process
// `started` that the last launch started, none for none, or any process that
// names `exe`) it shows `refusal` and gives false: the game may write a save
// at any moment, so its save folder and script files must stay as they are.
bool requireGameClosed(const std::string& exe, const StartedGame& started, const std::string& refusal);
