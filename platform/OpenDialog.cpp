/*
 * Shows the dialog, then settles the letter case of the chosen name.
 */
#include "OpenDialog.h"

#include "Dialogs.h"
#include "FileCase.h"

bool TOpenDialog::Execute()
{
    if (!Dialogs().ExecuteOpenDialog(*this))
        return false;
    FileName = FileIgnoringCase(FileName);
    return true;
}
