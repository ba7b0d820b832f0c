#include "principal.h"

void TForm1::ModListDblClick() {}
