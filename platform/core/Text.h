// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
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

// A text of the program's in the user's language, for a widget (Messages.h).
QString translatedText(const char* source);

// Loads the translations of the system's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG): the program's from `translations/` beside the
// executable, else from the installed data folder, and Qt's own where they
// are installed. Once the application object is made.
void installTranslations(const std::string& exeFolder);

// A size as a person reads it, in binary units: "68 bytes", "1.5 KiB",
// "198 KiB", "1.4 GiB": one decimal below ten of a unit, rounded to the
// nearest, so that a few bytes are never shown as a whole kibibyte.
std::string sizeText(std::uint64_t bytes);
