// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Paths are plain texts. Folders may be spelt with or without a separator at
// their end (the settings file records them with one); joinPath takes both.
inline constexpr char PathDelim = '/';
inline const std::string PathSep(1, PathDelim);
inline const std::string RootFolder(1, PathDelim);

// True for a path from the root, whatever the working folder.
bool isAbsolutePath(const std::string& path);

// `name` within `folder`: one separator between them, whether or not `folder`
// ends with one. `name` alone when `folder` is empty. `name` is relative and
// may itself hold separators ("steamapps/common").
std::string joinPath(const std::string& folder, const std::string& name);

// `folder` ending with a separator, as the settings file records folders;
// "" stays "".
std::string withTrailingSeparator(const std::string& folder);

// `folder` with a separator added, even where it ends with one: the root gives
// "//", "" gives "/". The program's own folders and the folders of chosen files
// are spelt so, their names appended after it, and the settings file records
// them in that spelling, doubled separator and all ("//mod1/" for a program
// folder at the root), which the file calls take as one.
std::string withAddedSeparator(const std::string& folder);

// `name` with each separator in it replaced by `by`, so that it names one
// file or folder.
std::string withSeparatorsReplaced(std::string name, char by);

// `path` parted at one of its separators: the folder before it and the path
// within that folder after it.
struct PathSplit {
    std::string folder;
    std::string within;
};

// Every parting of `path`, outermost folder first: "/a/b/c" gives {"/a", "b/c"}
// and {"/a/b", "c"}. A separator at its start parts nothing.
std::vector<PathSplit> pathSplits(const std::string& path);

// The text before the last separator; the separator stays when that leaves the
// root ("/x" gives "/"). A text without a separator gives "".
std::string folderOf(const std::string& path);

// The file name after the last separator.
std::string fileNameOf(const std::string& path);

// From the last dot after the last separator, the dot included; "" when none.
std::string extensionOf(const std::string& path);

// The path with its extension replaced by `extension` (appended when it has none).
std::string withExtension(const std::string& path, const std::string& extension);
