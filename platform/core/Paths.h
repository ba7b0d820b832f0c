#pragma once

#include <string>

// Path texts are built by plain concatenation; folders recorded by the program
// end with the separator, and file names are appended to them as they are.
inline constexpr char PathDelim = '/';
inline const std::string PathSep(1, PathDelim);

// The text before the last separator; the separator stays when that leaves the
// root ("/x" gives "/"). A text without a separator gives "".
std::string folderOf(const std::string& path);

// The file name after the last separator.
std::string fileNameOf(const std::string& path);

// From the last dot after the last separator, the dot included; "" when none.
std::string extensionOf(const std::string& path);

// The path with its extension replaced by `extension` (appended when it has none).
std::string withExtension(const std::string& path, const std::string& extension);
