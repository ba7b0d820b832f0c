// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A regular file's whole content, read without waiting on a pipe, and written
// as a copy replaces its destination, so that a crash never leaves it torn.

// The whole content of a regular file; raises "Cannot open file %s" when it
// cannot be read, at once for a folder or a pipe.
std::string readFileBytes(const std::string& path);

// Reads the whole content of a regular file into `bytes`, as readFileBytes
// does; where nothing at all stands at the path (not even a link that names
// nothing), `bytes` is empty. 0 then, otherwise the system's error number:
// EISDIR for a folder, ENOTSUP for a pipe or anything else not a regular file.
int readFileIfPresent(const std::string& path, std::string& bytes);

// The first `count` bytes of a regular file (all of a shorter one) and the
// file's size on disk; raises as readFileBytes does.
struct FileHead {
    std::string bytes;
    std::uint64_t size = 0;
};
FileHead readFileHead(const std::string& path, std::size_t count);

// Replaces a file's content the way copyFiles replaces a destination, so a
// crash never leaves it torn, and through a symbolic link as a copy goes; it
// keeps its permissions and owner as a copy destination does, and a new file
// gets rw-r--r--. False when the file cannot be written, which includes a link
// that names nothing or loops, and a file without any write permission bit:
// such a file counts as read-only for every user, root included, like a
// read-only attribute.
bool writeFileBytes(const std::string& path, const std::string& bytes);
