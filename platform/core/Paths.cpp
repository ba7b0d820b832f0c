// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paths.h"

#include <algorithm>

namespace {
std::string::size_type lastDelim(const std::string& path)
{
    return path.rfind(PathDelim);
}
}

bool isAbsolutePath(const std::string& path)
{
    return !path.empty() && path.front() == PathDelim;
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == PathDelim ? folder + name : folder + PathDelim + name;
}

std::string withTrailingSeparator(const std::string& folder)
{
    return folder.empty() || folder.back() == PathDelim ? folder : folder + PathDelim;
}

std::string withAddedSeparator(const std::string& folder)
{
    return folder + PathDelim;
}

std::string withSeparatorsReplaced(std::string name, char by)
{
    std::replace(name.begin(), name.end(), PathDelim, by);
    return name;
}

std::vector<PathSplit> pathSplits(const std::string& path)
{
    std::vector<PathSplit> splits;
    for (auto at = path.find(PathDelim, 1); at != std::string::npos; at = path.find(PathDelim, at + 1))
        splits.push_back({path.substr(0, at), path.substr(at + 1)});
    return splits;
}

std::string folderOf(const std::string& path)
{
    const auto at = lastDelim(path);
    if (at == std::string::npos)
        return {};
    return path.substr(0, at == 0 ? 1 : at);
}

std::string fileNameOf(const std::string& path)
{
    const auto at = lastDelim(path);
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string extensionOf(const std::string& path)
{
    const auto dot = path.rfind('.');
    const auto delim = lastDelim(path);
    if (dot == std::string::npos || (delim != std::string::npos && dot < delim))
        return {};
    return path.substr(dot);
}

std::string withExtension(const std::string& path, const std::string& extension)
{
    return path.substr(0, path.size() - extensionOf(path).size()) + extension;
}
