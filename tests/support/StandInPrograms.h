// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempFolder.h"

#include <QByteArray>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A folder of programs of a test's own, put first on PATH for the helper's
// lifetime in place of the machine's (wine, xdg-open); PATH is put back after.
class StandInPrograms {
public:
    // `alone`: PATH holds the stand-ins' folder only, so that none of the
    // machine's own programs is found there.
    explicit StandInPrograms(bool alone = false);
    ~StandInPrograms();

    // A stand-in `name` that runs its arguments as a program: wine for a game
    // that is a Linux program.
    void addRunner(const std::string& name) const;
    // A stand-in `name` that records how it was started, see writeRecorder.
    void addRecorder(const std::string& name) const;
    // A stand-in `name` that does nothing and ends with exit status `status`
    // at once, as xdg-open does when nothing takes what it was given (3).
    void addFailing(const std::string& name, int status) const;
    // Where recorder `name` records.
    std::string recordOf(const std::string& name) const;

private:
    TempFolder dir_;
    bool hadPath_;
    QByteArray path_;
};

// How a recorder was started.
struct StartRecord {
    std::string folder;                    // the working folder, links resolved
    std::optional<std::string> winePrefix; // WINEPREFIX, unless unset or empty
    std::vector<std::string> arguments;
    bool operator==(const StartRecord&) const = default;
};
void PrintTo(const StartRecord& record, std::ostream* os);

// Writes an executable script at `path` that, started, records into `record`
// its working folder, its WINEPREFIX and then each of its arguments, one a line.
void writeRecorder(const std::string& path, const std::string& record);

// What a recorder recorded, once the whole record is there. Waits a bounded
// time, failing the test when nothing came.
StartRecord waitForRecord(const std::string& record);
