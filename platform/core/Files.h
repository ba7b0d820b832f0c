// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileContent.h"
#include "FileCopies.h"
#include "FileMoves.h"
#include "SameContent.h"

#include <cstdint>
#include <string>
#include <vector>

// What stands at a path and what a folder holds, and the file operations
// (copies, moves, whole-file reads and writes) in one include.

// True only for an existing regular file (a folder of that name is absent).
bool isRegularFile(const std::string& path);

// True when anything stands at the path: a file, a folder, a pipe.
bool pathExists(const std::string& path);

// True only for an existing folder, or a link to one.
bool isFolder(const std::string& path);

// True when both paths name one existing file or folder, under any spelling.
bool samePlace(const std::string& path, const std::string& other);

// The size and the time of the last change (seconds since 1970) of a
// regular file; Exists is false for anything else.
struct FileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
};
FileStamp stampOf(const std::string& path);

// The names of the regular files in `folder`, sorted by byte value, leaving
// out hidden ones (the temporaries of copies among them); none for a folder
// that cannot be read.
std::vector<std::string> fileNamesIn(const std::string& folder);

// The names of everything in `folder`, whatever it is, sorted by byte value;
// none for a folder that cannot be read.
std::vector<std::string> namesIn(const std::string& folder);
// Deletes one file; the result says whether it is gone.
bool deleteFile(const std::string& path);

// Makes one folder; false when it could not be made (it may exist already).
bool createDir(const std::string& path);
