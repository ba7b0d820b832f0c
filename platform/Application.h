#pragma once

#include <exception>
#include <string>
#include <utility>

// The application object: the executable's name, the title derived from it,
// the guard around every event handler and the default exception display.
class TApplication {
public:
    // The full path of the running executable; main sets it from the process,
    // tests point it into a temporary program folder.
    const std::string& ExeName() const { return exeName_; }
    void SetExeName(std::string exeName) { exeName_ = std::move(exeName); }

    // The executable's file name cut before its first dot, every character
    // after the first in lower case: the caption of every message box.
    std::string Title() const;

    // Runs one event handler; an error it raises ends the handler and is shown
    // by the exception display, and the event loop goes on.
    template <typename Handler>
    void Guard(Handler&& handler)
    {
        try {
            std::forward<Handler>(handler)();
        } catch (...) {
            ShowException(std::current_exception());
        }
    }

    // The error box for an escaped error: the platform's message (empty for any
    // other error), with a full stop added when its last character is above ".".
    void ShowException(const std::exception_ptr& error);

    // Ends the message loop; the program exits when the current handler returns.
    void Terminate();
    bool Terminated() const { return terminated_; }

private:
    std::string exeName_;
    bool terminated_ = false;
};

extern TApplication Application;

// The program folder: the folder part of the executable's path.
std::string ProgramFolder();
