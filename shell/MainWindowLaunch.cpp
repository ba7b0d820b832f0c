// SPDX-License-Identifier: GPL-3.0-or-later
#include "Launch.h"
#include "ListBox.h"
#include "MainWindow.h"

void MainWindow::launchSelectedMod()
{
    // Without a selection there is nothing to launch, and no index that names
    // no entry may be stored as the entry launched last.
    const int chosen = modList_->itemIndex();
    if (chosen < 0)
        return;
    launchMod(game_, catalogue_, chosen, startedGame_);
}
