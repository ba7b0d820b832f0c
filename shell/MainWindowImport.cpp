#include "AddMod.h"
#include "ListBox.h"
#include "MainWindow.h"

void MainWindow::importMod()
{
    addMod(*modList, *openDialog, game);
}
