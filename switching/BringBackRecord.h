// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFile.h"

#include <string>

// A kept version being brought back with its CLEO state file. The two files
// lie in different folders and cannot be replaced in one step, so the
// bring-back is recorded beside the settings file while it runs, and one cut
// short is finished at the next start by making it again.
struct BringBack {
    std::string keeper;     // the savegame folder of the entry whose slot it is
    int slot = 0;           // 1 to 8
    std::string version;    // the kept version brought back
    std::string saveFolder; // the game's save folder
    bool installed = false; // whether the entry's slots are those in saveFolder
    std::string cleoSaves;  // the game's cleo/cleo_saves/, "" for a game without
};

struct BringBackRecord {
    using State = RecordState;
    State found = State::None;
    BringBack bringBack;
};

// In the program folder, named after the executable, ".BRINGBACK".
std::string bringBackRecordFileName();

// Replaces the record whole and on disk, as every settings write does; a
// failed write raises the settings file's write error with its path.
void writeBringBackRecord(const BringBack& bringBack);

// Unreadable for a file that cannot be read or lacks a value.
BringBackRecord readBringBackRecord();

// Deletes the record, the deletion flushed; false when it could not be.
bool removeBringBackRecord();
