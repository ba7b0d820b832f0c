#pragma once

#include <string>
#include <string_view>

// The platform's own messages, as the class library words them.
inline constexpr std::string_view SIniFileWriteError = "Unable to write to %s";
inline constexpr std::string_view SIniFileReadError = "Unable to read %s";
inline constexpr std::string_view SInvalidInteger = "'%s' is not a valid integer value";
inline constexpr std::string_view SListIndexError = "List index out of bounds (%d)";
inline constexpr std::string_view SUnknownExtension = "Unknown picture file extension (.%s)";
inline constexpr std::string_view SFOpenError = "Cannot open file %s";
inline constexpr std::string_view SCreateDirError = "Unable to create directory %s";
inline constexpr std::string_view SInvalidBitmap = "Bitmap image is not valid";
inline constexpr std::string_view SInvalidIcon = "Icon image is not valid";
inline constexpr std::string_view SInvalidMetafile = "Metafile is not valid";
inline constexpr std::string_view SJPEGError = "JPEG error #%d";
inline constexpr std::string_view SFolderOpenError = "No file manager could open the folder %s";
inline constexpr std::string_view SNoFileManager = "No file manager is installed to show the folder %s";
// How a program that was to open something failed; the first "%s" is its name.
inline constexpr std::string_view SProgramNotInstalled = "%s is not installed";
inline constexpr std::string_view SProgramNotRun = "%s could not be run: ";
inline constexpr std::string_view SProgramExitStatus = "%s ended with exit status %d";
inline constexpr std::string_view SProgramSignal = "%s was ended by signal %d";

// Replaces the first "%s" or "%d" of a message with the argument.
std::string format(std::string_view message, std::string_view argument);
std::string format(std::string_view message, int argument);

// The message with the system's reason for the error number on a second line:
// "...\nNo space left on device".
std::string withReason(std::string_view message, int error);

// What the system says of the error number `error`.
std::string systemReason(int error);
