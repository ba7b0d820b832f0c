#include "IniFile.h"
#include "LaunchJournal.h"
#include "ListBox.h"
#include "ProgramMessages.h"
#include "RunningGame.h"
#include "Settings.h"
#include "StartMod.h"
#include "StrToInt.h"
#include "principal.h"

void TForm1::ModListDblClick()
{
    // Without a selection there is nothing to launch, and no index that names
    // no entry may be stored as the entry launched last.
    const int chosen = ModList->ItemIndex();
    if (chosen < 0)
        return;
    // A save the running game writes after the swap would be credited to the
    // wrong entry, and its script files would change under it.
    if (!GameClosed(Game.ExeFile, StartedGame, MsgGameRunning))
        return;
    TIniFile settings = OpenSettings();
    const int last = StrToInt(settings.ReadString(SectionDescription, KeyLastMod, DefaultLastMod));
    const TGTAMod& mod = ListedMod(*ModList, chosen);
    if (!KnowsSaveGameFolder(mod) || !FoldersThere(Game.SaveFolder, mod))
        return;
    const TLastEntry lastEntry = LastEntryOf(settings, *ModList, last);
    RemoveCopyLeftovers(Game, lastEntry);
    if (chosen == last && ReadLaunchJournal().Found == TLaunchJournal::State::None) {
        if (!RelaunchMod(Game, lastEntry, chosen, mod))
            return;
    } else {
        // The save folder's slots are deleted below: a slot not safely backed
        // up would be lost, so the launch ends here. From the journal on, a
        // crash would leave the game half switched: the journal lets the next
        // start finish the launch.
        if (!BackUpAndBeginLaunch(Game.SaveFolder, lastEntry, chosen))
            return;
        if (!SwitchToMod(Game, settings, chosen, mod, TLaunchStep::Empty))
            return;
    }
    StartedGame = StartGame(Game);
}
