#pragma once

#include <QCommandLineParser>
#include <string>
#include <vector>

// The program's arguments, read before the application object is made: only
// the window, and a launch while there is a display, need one with widgets.
class TInstanceLock;

class TCommandLine {
public:
    enum class Form { Window, Help, Version, List, Saves, Play, Wrap, Wrong };

    TCommandLine(int argc, char** argv);

    Form Asked = Form::Window;
    // The entry of --saves, --play and --wrap: its name, or its index in the list.
    std::string Entry;
    // What --wrap runs in its place: the program and its arguments, byte for byte.
    std::vector<std::string> Command;
    // For Wrong: what is wrong.
    std::string Error;

    // The widgets' application object, and boxes for the messages.
    bool NeedsWidgets() const;
    // The window, --play and --wrap write in the program folder; the other
    // forms make nothing.
    bool Writes() const;
    // --help's text; once the application object is made.
    std::string HelpText() const;

private:
    QCommandLineParser parser_;
};

// Carries out the forms other than the window's, once the application object
// and the prompts are in place and the program folder chosen; gives the exit
// status: 0 done, 1 refused or failed, 2 wrong arguments. --wrap returns only
// when its command was not run.
int RunCommandLine(const TCommandLine& line);

// Says why a start on the program folder cannot go on with `lock`, and gives
// true then: another copy holds it, or something that is no plain file stands
// in its place.
bool StartRefused(const TInstanceLock& lock);
