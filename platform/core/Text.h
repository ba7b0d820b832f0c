#pragma once

#include <QString>
#include <cstddef>
#include <string>

// The one crossing between the program's byte texts (UTF-8) and Qt's strings.
// A text that is not valid UTF-8 is read as Windows-1252.
QString toQString(const std::string& text);
std::string fromQString(const QString& text);

// True when the two texts, decoded as toQString decodes them, are the same
// but for letter case.
bool sameTextIgnoringCase(const std::string& text, const std::string& other);

// `text` cut to at most `maxBytes` bytes, never inside a character: a UTF-8
// text loses the whole character the cut would split.
std::string cutOnCharacter(const std::string& text, std::size_t maxBytes);

// The text as a terminal is to show it, in UTF-8: decoded as toQString reads
// it, each control character but the line break written as \xHH, so that a
// name can neither cut the output short nor drive the terminal.
std::string terminalText(const std::string& text);
