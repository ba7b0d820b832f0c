// SPDX-License-Identifier: GPL-3.0-or-later
// Input: a description file's bytes. Read as a string list, they give the
// lines of a plain model of the reading, joined again with CR LF.
#include "Require.h"
#include "TextLines.h"

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace {

struct Joined {
    std::string text;
    int lines = 0;
};

Joined model(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    Joined joined;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            joined.text += bytes[i];
            continue;
        }
        if (bytes.substr(i, 2) == "\r\n")
            ++i;
        joined.text += "\r\n";
        ++joined.lines;
    }
    if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n') {
        joined.text += "\r\n";
        ++joined.lines;
    }
    return joined;
}

const std::string& fileName()
{
    static const QTemporaryDir Dir;
    static const std::string Name = Dir.filePath("description.txt").toStdString();
    return Name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(fileName(), std::ios::binary) << bytes;
    TextLines list;
    list.loadFromFile(fileName());
    const Joined expected = model(bytes);
    require(list.text() == expected.text && list.count() == expected.lines);
    return 0;
}
