#include "principal.h"

void TForm1::AddaMOD1Click() {}
