// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// On file systems that clone files (btrfs, XFS), a copy shares the data
// blocks of what it copies until either is written. Two files whose every
// byte lies in the same shared blocks hold the same bytes, which the file
// system then tells without either being read.

// One extent of a file's map, as the kernel's FIEMAP gives it: `flags` holds
// its FIEMAP_EXTENT_* bits.
struct Extent {
    std::uint64_t logical = 0;
    std::uint64_t physical = 0;
    std::uint64_t length = 0;
    std::uint32_t flags = 0;
    bool operator==(const Extent&) const = default;
};

// Whether maps `a` and `b` of two files of `size` bytes pin down the same
// bytes: the same shared blocks, each holding data that is on disk as it is
// read (not yet placed, packed, encrypted or inline data is not), one after
// the other from the start to at least `size`, the whole map given.
bool sameDataBlocks(const std::vector<Extent>& a, const std::vector<Extent>& b, std::uint64_t size);

// Whether the open regular files `a` and `b`, of `size` bytes each, hold the
// same data blocks. False whenever that cannot be told, so that the caller
// compares their bytes instead: on file systems that do not clone, for files
// that are not clones of each other, and for a map too long to be asked in
// one go. Bytes written and not yet on disk are put there first, since until
// then the map may not show them.
bool shareAllDataBlocks(int a, int b, std::uint64_t size);
