/*
 * Splits path texts at their last separator and last dot, without looking at the disk.
 */
#include "Paths.h"

namespace {
std::string::size_type LastDelim(const std::string& path)
{
    return path.rfind(PathDelim);
}
}

std::string ExtractFileDir(const std::string& path)
{
    const auto at = LastDelim(path);
    if (at == std::string::npos)
        return {};
    // "/a/b" has its separator at 2 and gives "/a"; "/x" has it at 0, where one character is kept.
    return path.substr(0, at == 0 ? 1 : at);
}

std::string ExtractFileName(const std::string& path)
{
    const auto at = LastDelim(path);
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string ExtractFileExt(const std::string& path)
{
    const auto dot = path.rfind('.');
    const auto delim = LastDelim(path);
    // A dot before the last separator belongs to a folder: "/a.b/c" has no extension.
    if (dot == std::string::npos || (delim != std::string::npos && dot < delim))
        return {};
    return path.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& extension)
{
    return path.substr(0, path.size() - ExtractFileExt(path).size()) + extension;
}
