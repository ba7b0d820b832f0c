// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Every folder shown in the file manager goes through this one seam, so that a
// test can record the folders instead of opening them. Programs are started
// here too, for the game's start and the openers it hands a start to.

// Opens `folder` in the desktop's file manager, through xdg-open; raises the
// platform's error naming it when nothing opened it: no file manager when
// xdg-open is missing or found no tool to open it with, else with how xdg-open
// failed on a second line.
void openFolder(const std::string& folder);

// Puts `opener` in the place of xdg-open; an empty one goes back to it.
void setFolderOpener(std::function<bool(const std::string& folder)> opener);

// Starts `command`, a program by its whole path and then its arguments, in
// `folder` ("" for this process's own) with `environment` ("NAME=value"
// each), detached, never through a shell, with no signal blocked and SIGPIPE
// at its default, as from a shell; reaped once it ends. The id of its process,
// nothing when it could not be started.
std::optional<long> startProgram(const std::vector<std::string>& command,
                                 const std::vector<std::string>& environment, const std::string& folder);

// Starts an opener (xdg-open, a launcher that hands a start on) as
// startProgram does, with this process's environment, and waits for it a short
// while: an opener ends at once, and a failing one then tells why. "" when it
// started and had not failed by then; else how it failed, as "xdg-open ended
// with exit status 3".
std::string startOpener(const std::vector<std::string>& command, const std::string& folder);
