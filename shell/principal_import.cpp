#include "principal.h"

#include "AddMod.h"

void TForm1::AddaMOD1Click()
{
    AddMod(*ModList, *OpenDialog);
}
