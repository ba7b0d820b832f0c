#pragma once

#include <QString>
#include <string>

// The one crossing between the program's byte texts (UTF-8) and Qt's strings.
// A text that is not valid UTF-8 is read as Windows-1252.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// The text as a terminal is to show it, in UTF-8: decoded as ToQString reads
// it, each control character but the line break written as \xHH, so that a
// name can neither cut the output short nor drive the terminal.
std::string TerminalText(const std::string& text);
