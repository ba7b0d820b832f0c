/*
 * Passes the form's list, dialog and game folders to AddMod.
 */
#include "AddMod.h"
#include "ListBox.h"
#include "principal.h"

void TForm1::AddaMOD1Click()
{
    AddMod(*ModList, *OpenDialog, Game);
}
