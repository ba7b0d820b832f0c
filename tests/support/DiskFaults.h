// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Faults of the disk for the tests, made by a twin of the file code's disk
// calls (DiskCalls.h) that every test executable links in place of the
// program's. Without a fault set, each call is the program's own.

// After `successesFirst` more flushes of `folder` (found by its identity,
// under any spelling), its next flush fails with EIO; later ones succeed
// again. A negative count, or a folder that does not exist, clears the fault.
// A file given instead makes moveFiles' flush of it fail.
void failFolderFlush(const std::string& folder, int successesFirst);

// After `successesFirst` more reads of `file` (found by its identity, under
// any spelling), its next read fails with `error` (EIO, EACCES), as a flaky
// disk or a permission slip would; later ones succeed again. A negative
// count, or a file that does not exist, clears the fault.
void failFileRead(const std::string& file, int successesFirst, int error);
