// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <initializer_list>
#include <string>
#include <string_view>

// The platform's own messages, as the class library words them; marked for
// translation, and translated as templates by format and withReason.
inline constexpr std::string_view SIniFileWriteError = QT_TRANSLATE_NOOP("Quorvane", "Unable to write to %1");
inline constexpr std::string_view SIniFileReadError = QT_TRANSLATE_NOOP("Quorvane", "Unable to read %1");
inline constexpr std::string_view SInvalidInteger =
    QT_TRANSLATE_NOOP("Quorvane", "'%1' is not a valid integer value");
inline constexpr std::string_view SListIndexError =
    QT_TRANSLATE_NOOP("Quorvane", "List index out of bounds (%1)");
inline constexpr std::string_view SUnknownExtension =
    QT_TRANSLATE_NOOP("Quorvane", "Unknown picture file extension (.%1)");
inline constexpr std::string_view SFOpenError = QT_TRANSLATE_NOOP("Quorvane", "Cannot open file %1");
inline constexpr std::string_view SCreateDirError =
    QT_TRANSLATE_NOOP("Quorvane", "Unable to create directory %1");
inline constexpr std::string_view SInvalidBitmap = QT_TRANSLATE_NOOP("Quorvane", "Bitmap image is not valid");
inline constexpr std::string_view SInvalidIcon = QT_TRANSLATE_NOOP("Quorvane", "Icon image is not valid");
inline constexpr std::string_view SInvalidMetafile = QT_TRANSLATE_NOOP("Quorvane", "Metafile is not valid");
inline constexpr std::string_view SJPEGError = QT_TRANSLATE_NOOP("Quorvane", "JPEG error #%1");
inline constexpr std::string_view SFolderOpenError =
    QT_TRANSLATE_NOOP("Quorvane", "No file manager could open the folder %1");
inline constexpr std::string_view SNoFileManager =
    QT_TRANSLATE_NOOP("Quorvane", "No file manager is installed to show the folder %1");
// How a program that was to open something failed; "%1" is its name.
inline constexpr std::string_view SProgramNotInstalled = QT_TRANSLATE_NOOP("Quorvane", "%1 is not installed");
inline constexpr std::string_view SProgramNotRun = QT_TRANSLATE_NOOP("Quorvane", "%1 could not be run: ");
inline constexpr std::string_view SProgramExitStatus =
    QT_TRANSLATE_NOOP("Quorvane", "%1 ended with exit status %2");
inline constexpr std::string_view SProgramSignal = QT_TRANSLATE_NOOP("Quorvane", "%1 was ended by signal %2");

// The message in the user's language, each "%1", "%2"... replaced by that
// part, as translated does.
std::string format(std::string_view message, std::initializer_list<std::string> parts);

// The message, in the user's language, with the system's reason for the
// error number on a second line: "...\nNo space left on device".
std::string withReason(std::string_view message, int error);

// What the system says of the error number `error`.
std::string systemReason(int error);

// The program's texts in the user's language, by Qt's translation in one
// context for every message table; a text with no translation loaded stays
// as it is, in English. The tables mark their texts with QT_TRANSLATE_NOOP
// in this context, and a text is translated where it is shown or, when it
// is built from parts, as its whole template before the parts are put in.
inline constexpr const char* TextContext = "Quorvane";
std::string translated(const std::string& text);
// `source` translated, each "%1", "%2"... then replaced by that part in one
// pass, so that a part's own "%1" stays as it is.
std::string translated(const char* source, std::initializer_list<std::string> parts);

// The progress of long work, in the window and on a terminal.
inline constexpr std::string_view SProgressFiles = QT_TRANSLATE_NOOP("Quorvane", "File %1 of %2");
inline constexpr std::string_view SProgressBytes = QT_TRANSLATE_NOOP("Quorvane", "%1 of %2");
inline constexpr std::string_view SProgressUninterruptible = QT_TRANSLATE_NOOP(
    "Quorvane", "This step cannot be interrupted: the files must stay whole. It ends by itself.");
