// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedBlocks.h"

#include <linux/fiemap.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>

namespace {

// Data whose blocks do not say what a read gives.
constexpr std::uint32_t NotPlainData =
    FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DELALLOC | FIEMAP_EXTENT_ENCODED | FIEMAP_EXTENT_DATA_ENCRYPTED |
    FIEMAP_EXTENT_NOT_ALIGNED | FIEMAP_EXTENT_DATA_INLINE | FIEMAP_EXTENT_DATA_TAIL | FIEMAP_EXTENT_UNWRITTEN;

// A file's blocks are few: a longer map is not asked for.
constexpr unsigned MostExtents = 32;

// The map of open file `fd`, whole; nothing when it cannot be asked for or
// is longer than MostExtents. `sync` puts the file's written bytes on disk first.
std::optional<std::vector<Extent>> extentsOf(int fd, bool sync)
{
    // fiemap ends in an array of extents of its own length.
    alignas(fiemap) unsigned char request[sizeof(fiemap) + MostExtents * sizeof(fiemap_extent)] = {};
    auto* map = reinterpret_cast<fiemap*>(request);
    map->fm_start = 0;
    map->fm_length = FIEMAP_MAX_OFFSET;
    map->fm_flags = sync ? FIEMAP_FLAG_SYNC : 0;
    map->fm_extent_count = MostExtents;
    if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0)
        return std::nullopt;
    std::vector<Extent> extents;
    for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
        const fiemap_extent& extent = map->fm_extents[i];
        extents.push_back({extent.fe_logical, extent.fe_physical, extent.fe_length, extent.fe_flags});
    }
    return extents;
}

bool anyShared(const std::vector<Extent>& extents)
{
    for (const Extent& extent : extents)
        if (extent.flags & FIEMAP_EXTENT_SHARED)
            return true;
    return false;
}

} // namespace

bool sameDataBlocks(const std::vector<Extent>& a, const std::vector<Extent>& b, std::uint64_t size)
{
    if (a.empty() || a != b || !(a.back().flags & FIEMAP_EXTENT_LAST))
        return false;
    std::uint64_t end = 0;
    for (const Extent& extent : a) {
        if (extent.logical != end || extent.length == 0 || !(extent.flags & FIEMAP_EXTENT_SHARED) ||
            (extent.flags & NotPlainData))
            return false;
        end += extent.length;
    }
    return end >= size;
}

bool shareAllDataBlocks(int a, int b, std::uint64_t size)
{
    // Asked first as it is, which costs next to nothing: most files share
    // no block, and putting their written bytes on disk would be wasted.
    const std::optional<std::vector<Extent>> first = extentsOf(a, false);
    if (!first || !anyShared(*first))
        return false;
    const std::optional<std::vector<Extent>> ours = extentsOf(a, true);
    const std::optional<std::vector<Extent>> theirs = extentsOf(b, true);
    return ours && theirs && sameDataBlocks(*ours, *theirs, size);
}
