#pragma once

#include <QString>
#include <string>

// The one crossing between the program's byte texts (UTF-8) and Qt's strings.
// A text that is not valid UTF-8 is read as Windows-1252.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
