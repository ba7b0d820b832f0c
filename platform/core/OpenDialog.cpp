// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenDialog.h"

#include "FileCase.h"
#include "Prompts.h"

bool OpenDialog::execute()
{
    if (!currentPrompts().executeOpenDialog(*this))
        return false;
    fileName = fileIgnoringCase(fileName);
    return true;
}
