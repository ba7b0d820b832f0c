// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Copies of regular files that replace their destinations whole, in batches
// whose flushes come together, the replaced bytes kept where asked.

struct FileCopy {
    std::string source;
    std::string destination;
    // Where a destination holding other bytes is renamed to just before it
    // is replaced, its folders made when missing, so that its bytes are kept
    // rather than lost: a rename on the destination's own file system, never
    // over a file that is there. "" replaces it outright. A destination that
    // was not there when the copy was checked is never replaced: a file found
    // there by then is left as it is, and the copy fails. The kept file may be
    // the only copy of its bytes: its folder, and the folder of each folder
    // made for it, is flushed before the destination's, whatever the flush
    // asked, and a copy or move whose kept file cannot be put on disk so
    // fails (is Unflushed) with the reason.
    std::string keepAs = {};
};

// Copies each source to its destination, in order, replacing the destination.
// Only regular files are copied: a source or destination that is anything
// else (a folder, a pipe) fails the copy, and no file is opened in a way that
// waits for a pipe's other end. Each copy goes to a temporary file beside its
// destination, is flushed to disk and then renamed over it, so a destination
// is always either its old content or the whole new one; a failed copy leaves
// it untouched and no temporary behind. Every temporary is written before the
// first is flushed, and all are flushed and renamed before the folders are
// flushed, so that the system records them together. Where its folder takes
// no new file, an existing destination is rewritten in place instead, as a
// plain copy would. Each destination folder is flushed once, after the last
// copy: all the copies are on disk when the call returns, and a copy whose
// folder cannot be flushed counts as failed. With FolderFlush::LeftToTheSystem
// the folders are not flushed, for copies that a record of the work makes
// again after a crash: each is then whole, or not made. A destination that
// already holds exactly the source's bytes is left as it is (not written,
// flushed nor renamed), even write-protected, and counts as copied; any other
// write-protected one fails.
// A destination that is a symbolic link stays one: the file it names is
// replaced, in that file's folder; a link that names nothing or loops fails.
// A destination keeps its permissions and, where the copier may give it, its
// owner; a new one gets the source's permissions less the umask, and the
// owner's write permission. A copy whose old destination cannot be kept as
// its `keepAs` asks fails, the destination as it was; so does one that could
// only rewrite it in place. A copy whose destination is its source itself,
// under any spelling of the path, fails. Gives, in the same order, 0 for each
// copy made and the system's error number for each that failed (EISDIR for a
// folder, ENOTSUP for anything else that is not a regular file, EINVAL for a
// copy onto itself, EACCES for a write-protected destination); with
// AfterFailedCopy::Stop the copies after a failed one are not made, and the
// result ends with the failed one.
enum class AfterFailedCopy { GoOn, Stop };
enum class FolderFlush { Flushed, LeftToTheSystem };
std::vector<int> copyFiles(const std::vector<FileCopy>& copies, AfterFailedCopy after = AfterFailedCopy::GoOn,
                           FolderFlush flush = FolderFlush::Flushed);

// Flushes the folder's entries (new, renamed and deleted files) to disk; false
// when the folder cannot be opened or flushed.
bool flushFolder(const std::string& folder);

// Removes temporaries that an interrupted copy left in `folder`.
void removeCopyTemporaries(const std::string& folder);
