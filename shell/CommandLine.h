// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <string>
#include <vector>

// The program's arguments, read before the application object is made: only
// the window, and a launch while there is a display, need one with widgets.
class InstanceLock;

class CommandLine {
public:
    enum class Form { Window, Help, Version, List, Saves, Play, Wrap, Wrong };

    CommandLine(int argc, char** argv);

    Form asked = Form::Window;
    // The entry of --saves, --play and --wrap: its name, or its index in the list.
    std::string entry;
    // --file-saves-to: where --play and --wrap file the save folder's slots
    // when the game's script files are not those of the MOD installed last;
    // "" when not given.
    std::string fileSavesTo;
    // What --wrap runs in its place: the program and its arguments, byte for byte.
    std::vector<std::string> command;
    // For Wrong: what is wrong.
    std::string error;

    // The widgets' application object, and boxes for the messages.
    bool needsWidgets() const;
    // The window, --play and --wrap write in the program folder; the other
    // forms make nothing.
    bool writes() const;
    // --help's text, in the user's language; once the translations are loaded.
    std::string helpText() const;

private:
    QCommandLineParser parser_;
};

// Carries out the forms other than the window's, once the application object
// and the prompts are in place and the program folder chosen; gives the exit
// status: 0 done, 1 refused or failed, 2 wrong arguments, 3 refused because
// the game's script files were replaced and --file-saves-to does not say
// where the save folder's slots go. --wrap returns only when its command was
// not run.
int runCommandLine(const CommandLine& line);

// Says why a start on the program folder cannot go on with `lock`, and gives
// true then: another copy holds it, or something that is no plain file stands
// in its place.
bool startRefused(const InstanceLock& lock);
