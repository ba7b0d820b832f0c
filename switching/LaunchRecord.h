// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFile.h"

#include <string>

// A launch in progress, recorded beside the settings file so that a launch
// cut short by a crash is finished at the next start: the entry being
// launched and the step the launch has reached.
enum class LaunchStep {
    Empty,   // the last entry's slots are backed up, or being moved out; the save folder is emptied, LASTMOD
             // written and the entry installed next, each done again when LASTMOD already names it
    Install, // a relaunch's install failed; the entry's slots and script files are installed next
};

struct LaunchRecord {
    using State = RecordState;
    State found = State::None;
    int entry = 0;
    LaunchStep step = LaunchStep::Empty;
};

// In the program folder, named after the executable, ".LAUNCH".
std::string launchRecordFileName();

// Replaces the record whole, as every settings write does; a failed write
// raises the settings file's write error with the record's path.
void writeLaunchRecord(int entry, LaunchStep step);

// The record at the path; Unreadable for a file that cannot be read or does
// not name an entry and a step.
LaunchRecord readLaunchRecord();

// Deletes the record, the deletion flushed to disk unless `flush` leaves it
// to the system; false when it could not be.
bool removeLaunchRecord(FolderFlush flush = FolderFlush::Flushed);
