/*
 * Asks GameRunning once per call, so the answer holds for that moment.
 */
#include "RunningGame.h"

#include "Dialogs.h"
#include "Processes.h"

bool GameClosed(const std::string& exe, const TStartedGame& started, const std::string& refusal)
{
    if (!GameRunning(exe, started))
        return true;
    ShowMessage(refusal);
    return false;
}
