// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// How the file code replaces a file so that a crash leaves its old content or
// the whole new one: a temporary beside it, flushed, renamed over it, the
// folder flushed; the replaced file kept under another name where asked.

// The prefix of the temporaries; removeCopyTemporaries clears what is left.
constexpr std::string_view TemporaryPrefix = ".quorvane-copy-";

// Writes a file's new content to its open descriptor; false when it fails.
using Fill = std::function<bool(int)>;

// 0 once the folder's entries are on disk, otherwise the system's reason.
int syncFolder(const std::string& folder);

enum class Replacement { Done, Failed, NoTemporary };

enum class Keeping { Failed, NothingThere, Kept };

// Moves the regular file at `destination`, if any, to `keepAs` before it is
// replaced, making the folders `keepAs` lies in where they are missing. The
// folders whose entries the keeping changed are added to `changed`: the
// kept file may be the only copy of its bytes, so they are flushed before the
// destination's folder puts the replacement on disk.
Keeping keepReplaced(const std::string& destination, const std::string& keepAs,
                     std::vector<std::string>& changed);

// Flushes, once each, the folders that keeping replaced files changed, but
// for those in `flushedAfter`, which are flushed after them anyway. Gives the
// system's reason for each folder that could not be flushed.
std::map<std::string, int> flushKeptFolders(const std::vector<std::vector<std::string>>& changed,
                                            const std::set<std::string>& flushedAfter);

// The reason the first of `folders` that could not be flushed gives, 0 when
// each was.
int keptFolderError(const std::vector<std::string>& folders, const std::map<std::string, int>& failed);

// Renames `from` to `to`, replacing only what the caller chose to replace: a
// destination that stood there when the copy was checked and is not kept.
// One that was not there, or was moved aside to be kept, is never replaced by
// whatever took its place since, which is someone else's.
bool putInPlace(const std::string& from, const std::string& to, bool replaces);

// Puts a kept destination back after its replacement failed.
void undoKeep(Keeping kept, const std::string& destination, const std::string& keepAs);

// A destination's new content, written into a temporary beside it and not yet
// flushed nor renamed over it.
struct Temporary {
    std::string path;
    Fd fd{-1};
};

// Writes what `fill` writes into a new temporary beside `destination`, with
// the destination's permissions and owner, and starts putting it on disk, so
// that the flushes of a batch of temporaries, made one after the other, find
// most of their work done. Anything failing removes the temporary and gives
// the system's reason in `error`.
Replacement writeTemporary(const std::string& destination, mode_t newMode, const Fill& fill,
                           Temporary& temporary, int& error);

// Flushes the temporary's content to disk and renames it over `destination`,
// keeping the old one as `keepAs` asks: a crash at any moment leaves the old
// file or the whole new one. Anything failing removes the temporary, leaves
// the destination as it was and gives the system's reason in `error`. The
// renaming is on disk once the destination's folder is flushed.
bool putTemporaryInPlace(Temporary& temporary, const std::string& destination, int& error,
                         const std::string& keepAs, bool wasThere, std::vector<std::string>& keptIn);

// Waits until the content of a file whose writing was started is on disk. A
// batch waited for before any of its flushes gets the space of all its files
// recorded in the first flush, and the others then find nothing left to record.
void awaitContent(int fd);

// Leaves the temporary of a copy that is not to be made.
void dropTemporary(Temporary& temporary);

// Gives `destination` the content that `fill` writes, as a copy does, its
// folder flushed.
bool replaceFile(const std::string& destination, mode_t newMode, const Fill& fill);

// Where no temporary can be made beside the destination (a folder the user
// may not write to, holding files they may: a shared install's scripts), the
// file's own content is rewritten, as a plain copy does. A crash during it can
// leave the file torn; a missing file is not made. Opened without blocking,
// since a FIFO would wait for a reader. 0 once rewritten, otherwise the
// system's reason.
int rewriteInPlace(const std::string& destination, const Fill& fill);
