#pragma once

class TIniFile;
class TOpenDialog;

// Asks where the save games and the game are, records them and backs up the
// unmodded game as entry 0 "ORIGINAL". False when the user cancelled and the
// application is ending.
bool FirstRunSetup(TIniFile& settings, TOpenDialog& dialog);
