// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/stat.h>

// Whether a file holds the same bytes as another, told without writing
// either: by reading both, or by asking the file system whether they share
// their data blocks.

// True when both are regular files holding exactly the same bytes. With
// Compare::BlocksOrBytes the file system is first asked whether both share
// every data block (SharedBlocks.h), as a copy and what it copied do on file
// systems that clone, which tells it without reading either.
enum class Compare { Bytes, BlocksOrBytes };
bool sameBytes(const std::string& path, const std::string& other, Compare how = Compare::Bytes);

// Whether the destination is a regular file holding exactly the source's
// bytes, told as sameBytes tells it. Most of a launch's copies are of that
// kind (slots the game has not touched, the script files of a relaunch), and
// reading both costs far less than writing and flushing a new file.
bool holdsSameBytes(int from, const struct stat& source, const std::string& destination, Compare how);
