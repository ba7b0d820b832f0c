#pragma once

#include <QString>
#include <string>

// The one crossing between the program's byte texts (UTF-8) and Qt's strings.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
