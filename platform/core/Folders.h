// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Operations on whole folders.

// The system's reason why no file can be made in `folder`, "" when one can.
// Tried with a file that never gets a name, so nothing is left behind, not
// even by a crash. Where the file system has no such files, the folder's
// write access is asked for instead.
std::string folderWriteError(const std::string& folder);

// Renames `from` to `to` where nothing stands at `to`: never replaces anything,
// not even an empty folder. Gives the system's error number when it fails, 0
// when done.
int renameWithoutReplacing(const std::string& from, const std::string& to);

// Makes `folder` and the folders it lies in, as mkdir -p does; true when it
// is there afterwards. Each folder made is added to `made`, outermost first:
// a folder is on disk once the one it lies in is flushed.
bool makeFolders(const std::string& folder, std::vector<std::string>& made);

// As above, each folder made put on disk before it returns: false also when
// one of them could not be.
bool makeFolders(const std::string& folder);

// A path where nothing stands, for keeping something aside under the time it
// was put there: `before`, the local time stamp and `after`, with "-2", "-3",
// ... before `after` where that path is taken.
std::string datedFreeName(const std::string& before, const std::string& after);

// Makes a folder in `parent` (made too where missing) named by datedFreeName
// after the local time, each folder made put on disk. Gives the folder, with
// no separator at its end, or "" when it cannot be made.
std::string makeDatedFolder(const std::string& parent);

// True for an existing folder that holds nothing.
bool isEmptyFolder(const std::string& path);

// Removes `folder` when it is empty; false when it is not or cannot be removed.
bool removeEmptyFolder(const std::string& folder);

// A key that two paths naming one folder share: the folder's identity on
// disk where it exists, under any spelling or link, otherwise the path
// without the separators at its end.
std::string folderIdentity(const std::string& folder);

// The program folder for the executable `exeFile`; nothing is made. Portable
// when the picture of the unmodded game, original.bmp, lies beside the
// executable: that folder, which the player keeps and moves as one, never
// swapped for another. Otherwise the program is installed (under /usr/bin, or
// a prefix of the user's own) and the folder is $XDG_DATA_HOME/quorvane
// (~/.local/share/quorvane without it), one for each user.
std::string chooseProgramFolder(const std::string& exeFile);

// True when `folder` is the portable program folder of `exeFile`.
bool isPortableFolder(const std::string& folder, const std::string& exeFile);

// Makes an installed program's folder where it is missing, with original.bmp
// copied in from the installed data folder, <exe's folder>/../share/quorvane;
// a portable folder is left as it is. Raises the platform's error when the
// folder cannot be made or the picture not copied.
void makeProgramFolder(const std::string& folder, const std::string& exeFile);
