// SPDX-License-Identifier: GPL-3.0-or-later
/* A stand-in game for Wine: writes the folder it runs in and its WINEPREFIX,
   one a line, to started.txt in that folder, then ends. */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int main(void)
{
    char folder[MAX_PATH];
    const char* prefix = getenv("WINEPREFIX");
    FILE* record;
    if (GetCurrentDirectoryA(sizeof folder, folder) == 0)
        return 1;
    record = fopen("started.txt.part", "wb");
    if (record == NULL)
        return 1;
    fprintf(record, "%s\n%s\n", folder, prefix == NULL ? "" : prefix);
    fclose(record);
    return MoveFileA("started.txt.part", "started.txt") ? 0 : 1;
}
