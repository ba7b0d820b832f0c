// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddMod.h"
#include "ListBox.h"
#include "MainWindow.h"

void MainWindow::importMod()
{
    const int listed = catalogue_.count();
    addMod(catalogue_, *openDialog_, game_);
    // The entry added is listed after the others, the selection staying.
    for (int n = listed; n < catalogue_.count(); ++n)
        modList_->addEntry(catalogue_.at(n).name);
}
