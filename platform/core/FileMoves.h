// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileCopies.h"

#include <vector>

// Moves of regular files within a file system, by renames that a crash never
// tears, the replaced bytes kept as for copies.

// Whether moveFiles would move the file: a regular file that can be read, not
// a link, going to another file than itself, neither a link nor
// write-protected, in a folder on the source's file system. The system may
// still refuse the move.
bool canMoveFile(const FileCopy& move);

// Moves each source to its destination by renaming it over it, in order: a
// crash at any moment leaves the file whole under one of the two names, the
// destination's old content replaced at once. Each file's content is flushed
// to disk before the renames, all flushes first. A file canMoveFile refuses,
// or whose flush or move the system refuses, is left where it was, NotMoved,
// with the reason; one whose destination already holds exactly its bytes is
// left too, AlreadyThere, since the move would only cost a flush. Each
// destination folder is flushed once, after the last move, and a move whose
// folder cannot be flushed is Unflushed, with the reason: the file is at its
// destination, perhaps not on disk. A destination is kept as its `keepAs`
// asks, as for a copy; one that cannot be is NotMoved. The sources' folders
// are left for the caller to flush. A moved file keeps its own permissions
// and owner.
enum class MoveOutcome { Moved, NotMoved, AlreadyThere, Unflushed };
struct MoveResult {
    MoveOutcome outcome;
    int error = 0; // the system's error number, for NotMoved and Unflushed
    bool operator==(const MoveResult&) const = default;
};
std::vector<MoveResult> moveFiles(const std::vector<FileCopy>& moves);
