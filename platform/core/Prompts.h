// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class OpenDialog;

// What the About box shows: the program, and where it keeps its files.
struct AboutInfo {
    std::string name;
    std::string version;
    std::string programFolder;
    std::string settingsFile;
    std::string saveFolder;
};

// Every modal prompt of the program goes through this one seam, so a test can
// answer prompts from a script and read back what was shown. It holds none of
// its own: main installs the Qt dialogs before the first window is shown.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void showMessage(const std::string& text) = 0;
    virtual bool getText(const std::string& caption, const std::string& prompt, std::string& value) = 0;
    // True with dialog.fileName set when the user chose a file.
    virtual bool executeOpenDialog(OpenDialog& dialog) = 0;
    // The error box; `text` is the final message, full stop included.
    virtual void showError(const std::string& text) = 0;
    // The About box, with a button for each of its two folders that opens
    // that folder in the desktop's file manager.
    virtual void showAbout(const AboutInfo& about) = 0;

    // A question with "Yes" and "No"; true for "Yes".
    virtual bool confirm(const std::string& text) = 0;
    // A text of several lines, `value` its preset; true for "OK", with `value`
    // then the text typed, its lines separated by LF.
    virtual bool getMultiLineText(const std::string& caption, const std::string& prompt,
                                  std::string& value) = 0;
    // A question answered by one of a few `buttons`, the first preset: the
    // index of the one chosen, -1 when the question was cancelled.
    virtual int choose(const std::string& text, const std::vector<std::string>& buttons) = 0;
};

// The prompts in use; a prompt with none installed is a fault of the program.
Prompts& currentPrompts();
// Installs `dialogs` and gives the ones it replaces, for putting them back.
Prompts* setPrompts(Prompts* dialogs);

// A modal box with the text and one "OK" button, no icon.
void showMessage(const std::string& text);

// A one-line input dialog; true for "OK", with `value` then the text typed.
bool getText(const std::string& caption, const std::string& prompt, std::string& value);

// A question with "Yes" and "No", "No" preset; true for "Yes".
bool confirm(const std::string& text);

// A question with a button for each answer, the first preset, and Cancel;
// the index of the answer chosen, -1 for Cancel.
int choose(const std::string& text, const std::vector<std::string>& buttons);

// A multi-line input dialog; true for "OK", with `value` then the text typed.
bool getMultiLineText(const std::string& caption, const std::string& prompt, std::string& value);
