// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningGame.h"

#include "Processes.h"
#include "Prompts.h"

bool requireGameClosed(const std::string& exe, const StartedGame& started, const std::string& refusal)
{
    if (!gameRunning(exe, started))
        return true;
    showMessage(refusal);
    return false;
}
