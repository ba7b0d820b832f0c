// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Files.h"
#include "IniFile.h"

#include <functional>
#include <string>
#include <vector>

// Whether a record of work in progress is there, and whether it could be read.
enum class RecordState { None, Unreadable, Found };

// A record of work in progress, an INI file beside the settings file, kept
// while the work runs so that work cut short is finished at the next start.
// Each record says which keys it holds and how they read.
class RecordFile {
public:
    // In the program folder, named after the executable, with `extension`.
    explicit RecordFile(const std::string& extension);

    const std::string& fileName() const { return fileName_; }

    // Replaces the file whole, as every settings write does; a failed write
    // raises the settings file's write error with the file's path.
    void write(const std::vector<IniChange>& values) const;

    // None when nothing stands at the path; otherwise the file's text goes to
    // `parse`, and Unreadable stands for a file that cannot be read or whose
    // text `parse` rejects, by giving false or raising.
    RecordState read(const std::function<bool(const std::string& text)>& parse) const;

    // Deletes the file, the deletion flushed to disk unless `flush` leaves it
    // to the system; false when it could not be.
    bool remove(FolderFlush flush = FolderFlush::Flushed) const;

private:
    std::string fileName_;
};
