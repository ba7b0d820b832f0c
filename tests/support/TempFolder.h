// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>
#include <string>

// A fresh folder for one test's or benchmark's fixtures, removed with it.
// Paths come back as the program's own texts, so they can be compared with
// what it writes. Throws std::runtime_error when the folder or a file cannot
// be made.
class TempFolder {
public:
    TempFolder();
    // Gives the owner back the right to write every folder below, which a test
    // may have taken away, so that all of it can be removed.
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, without a separator at its end.
    std::string path() const;
    // The folder's path followed by `relative`, with a separator between.
    std::string operator/(const std::string& relative) const;

    // Writes a file (making its folders), returning its path; throws when it cannot.
    std::string write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    std::string makeFolder(const std::string& relative) const;

private:
    QTemporaryDir dir_;
};

// Makes `path` a regular file that nobody may read, root included: a link to
// the kernel's write-only switch for dropping caches. False where the system
// has no such file.
bool makeUnreadableFile(const std::string& path);
