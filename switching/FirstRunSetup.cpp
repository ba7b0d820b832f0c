#include "FirstRunSetup.h"

bool FirstRunSetup(TIniFile&, TOpenDialog&)
{
    return true;
}
