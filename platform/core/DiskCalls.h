// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// The two calls of the file code whose failures the fault tests make on
// purpose: the flush of a folder or of a file to move, and the read of a
// whole file. DiskCalls.cpp makes them as they are, on its own in the
// library, so that a test executable that defines both functions itself
// (tests/support/DiskFaults.cpp) replaces it at link time; the program a
// player runs has only the plain calls.

// Flushes the open file's or folder's content to disk: 0, or the system's
// reason.
int flushToDisk(int fd);

// Reads the rest of the open regular file, `size` bytes long when it was
// opened, into `bytes`, as readRest does: 0, or the system's reason.
int readToEnd(int fd, std::size_t size, std::string& bytes);
