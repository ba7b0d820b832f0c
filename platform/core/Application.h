// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <utility>

// The application object: the executable's name, the title derived from it,
// the guard around every event handler and the default exception display.
class Application {
public:
    // The full path of the running executable; main sets it from the process,
    // tests point it into a temporary program folder.
    const std::string& exeName() const { return exeName_; }
    // Sets the executable, and the program folder to the executable's folder.
    void setExeName(std::string exeName);
    // Where the program keeps its files, when that is not the executable's
    // folder (an installed program, see chooseProgramFolder in Folders.h).
    void setProgramFolder(std::string folder) { programFolder_ = std::move(folder); }
    const std::string& programFolder() const { return programFolder_; }

    // The executable's file name cut before its first dot, every character
    // after the first in lower case: the caption of every message box.
    std::string title() const;

    // Runs one event handler; an error it raises ends the handler and is shown
    // by the exception display, and the event loop goes on. False when it
    // raised one.
    template <typename Handler>
    bool guard(Handler&& handler)
    {
        try {
            std::forward<Handler>(handler)();
            return true;
        } catch (...) {
            showException(std::current_exception());
            return false;
        }
    }

    // The error box for an escaped error: the platform's message (empty for any
    // other error), with a full stop added when its last character is above ".".
    void showException(const std::exception_ptr& error);

    // Ends the message loop; the program exits when the current handler returns.
    void terminate();
    bool terminated() const { return terminated_; }

private:
    std::string exeName_;
    std::string programFolder_;
    bool terminated_ = false;
};

extern Application application;

// The program folder: the settings, the lock, the launch's record, the mods'
// folders and the unmodded game's backup are kept there.
std::string programFolder();

// The file of the program folder named after the executable, with
// `extension` in place of the executable's own: "Quorvane.INI".
std::string programFile(const std::string& extension);

// The picture of the unmodded game, in the program folder.
inline const std::string OriginalPicture = "original.bmp";

// The user's home folder: HOME, or the user's own when it is unset, as under
// `env -i`.
std::string homeFolder();

// Whether the session has a display to show windows on (X11 or Wayland).
bool displayAvailable();
