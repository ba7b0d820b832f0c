#include "OpenDialog.h"

#include "Dialogs.h"

bool TOpenDialog::Execute()
{
    return Dialogs().ExecuteOpenDialog(*this);
}
