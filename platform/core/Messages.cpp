// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include "Text.h"

#include <QCoreApplication>
#include <cstring>
#include <vector>

std::string format(std::string_view message, std::initializer_list<std::string> parts)
{
    return translated(std::string(message).c_str(), parts);
}

std::string withReason(std::string_view message, int error)
{
    return translated(std::string(message)) + "\n" + systemReason(error);
}

std::string systemReason(int error)
{
    return std::strerror(error);
}

std::string translated(const std::string& text)
{
    // Untranslated, the text keeps its bytes: a name in it may be Windows-1252,
    // or hold a NUL byte, which no text of the tables does.
    if (text.find('\0') != std::string::npos)
        return text;
    const QString translation = QCoreApplication::translate(TextContext, text.c_str());
    return translation == QString::fromUtf8(text) ? text : fromQString(translation);
}

std::string translated(const char* source, std::initializer_list<std::string> parts)
{
    const QString text = QCoreApplication::translate(TextContext, source);
    const std::vector<std::string> filled(parts);
    std::string result;
    const std::string form = fromQString(text);
    for (std::size_t at = 0; at < form.size(); ++at) {
        const std::size_t part =
            at + 1 < form.size() ? static_cast<std::size_t>(form[at + 1] - '1') : filled.size();
        if (form[at] == '%' && part < filled.size()) {
            result += filled[part];
            ++at;
        } else
            result += form[at];
    }
    return result;
}
