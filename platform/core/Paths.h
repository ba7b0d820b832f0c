// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Paths are plain texts. Folders may be spelt with or without a separator at
// their end (the settings file records them with one); joinPath takes both.
inline constexpr char PathDelim = '/';
inline const std::string PathSep(1, PathDelim);

// `name` within `folder`: one separator between them, whether or not `folder`
// ends with one. `name` alone when `folder` is empty. `name` is relative and
// may itself hold separators ("steamapps/common").
std::string joinPath(const std::string& folder, const std::string& name);

// `folder` ending with a separator, as the settings file records folders;
// "" stays "".
std::string withTrailingSeparator(const std::string& folder);

// The text before the last separator; the separator stays when that leaves the
// root ("/x" gives "/"). A text without a separator gives "".
std::string folderOf(const std::string& path);

// The file name after the last separator.
std::string fileNameOf(const std::string& path);

// From the last dot after the last separator, the dot included; "" when none.
std::string extensionOf(const std::string& path);

// The path with its extension replaced by `extension` (appended when it has none).
std::string withExtension(const std::string& path, const std::string& extension);
