#include "LaunchMod.h"
#include "ListBox.h"
#include "principal.h"

void TForm1::ModListDblClick()
{
    // Without a selection there is nothing to launch, and no index that names
    // no entry may be stored as the entry launched last.
    const int chosen = ModList->ItemIndex();
    if (chosen < 0)
        return;
    LaunchMod(Game, *ModList, chosen, StartedGame);
}
