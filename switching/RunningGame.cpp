#include "RunningGame.h"

#include "Dialogs.h"
#include "Processes.h"

bool GameClosed(const std::string& exe, long startedPid, const std::string& refusal)
{
    if (!GameRunning(exe, startedPid))
        return true;
    ShowMessage(refusal);
    return false;
}
